#include "practice_check/aci_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Hand calculations for one strip b = 1000 mm of a 40 cm footing, the steel's
// centre 8.3 cm above its underside (d = 31.7 cm = 317 mm), f'c 210 and fy
// 4200 kg/cm2, unless a case says otherwise:
//   f'c = 210 x 0.0980665 = 20.594 MPa, sqrt(f'c) = 4.5381 MPa
//   fy = 4200 x 0.0980665 = 411.88 MPa, fy/Es + 0.003 = 0.0020594 + 0.003 = 0.0050594
//   beta1 = 0.85 (f'c below 28 MPa)
//   0.9 x 0.85 f'c b d^2 = 0.765 x 20.594 x 1000 x 100489 = 1.58314e9 N.mm
//   0.85 f'c b d / fy = 0.85 x 20.594 x 1000 x 317 / 411.88 = 13473 mm2
//   As,min = 0.0018 x 100 cm x 40 cm = 7.20 cm2/m

namespace {

const AciMaterials kMaterials{210, 4200};

// Hand figures carry four or five significant digits.
constexpr double kAreaTolerance = 0.005;   // cm2/m
constexpr double kStrainTolerance = 2e-6;  // strain
constexpr double kForceTolerance = 0.005;  // t/m and t.m/m
constexpr double kLengthTolerance = 0.01;  // cm
constexpr double kFactorTolerance = 1e-4;  // pure numbers

// ---- Flexure ----------------------------------------------------------------

struct FlexureCase {
  const char* name;
  double Mu;  // t.m/m
  double AsRequired;
  double AsUsed;
  double epsilonT;
  bool tensionControlled;
};

TEST(AciFlexure, SteelMinimumAndTensionControlOfAFortyCentimetreFooting) {
  const FlexureCase cases[] = {
      // Mu = 10 t.m/m = 98.0665e6 N.mm:
      //   1 - 2 x 98.0665e6 / 1.58314e9 = 1 - 0.123888 = 0.876112, root 0.936009
      //   As = 13473 x (1 - 0.936009) = 862.1 mm2 = 8.621 cm2/m > 7.20
      //   a = 862.1 x 411.88 / (0.85 x 20.594 x 1000) = 355090 / 17505 = 20.285 mm
      //   c = 20.285 / 0.85 = 23.865 mm, et = 0.003 (317 - 23.865)/23.865 = 0.036849
      {"ten_tonne_metres", 10, 8.621, 8.621, 0.036849, true},
      // Mu = 5: 1 - 2 x 49.033e6 / 1.58314e9 = 0.938056, root 0.968533,
      //   As = 13473 x 0.031467 = 424.0 mm2 = 4.240 < 7.20: the minimum governs,
      //   a = 720 x 411.88 / 17505 = 16.941 mm, c = 19.931 mm,
      //   et = 0.003 x 297.07 / 19.931 = 0.044715
      {"minimum_governs", 5, 4.240, 7.20, 0.044715, true},
      // Mu <= 0: no steel for it on this face, the minimum.
      {"other_face", -3, 0, 7.20, 0.044715, true},
      // The tension-control limit: c/d = 0.003/(0.003 + 0.0050594) = 0.37224,
      //   c = 118.00 mm, a = 100.30 mm, As = 100.30 x 17505 / 411.88 = 4262.7 mm2,
      //   phi Mn = 0.9 x 4262.7 x 411.88 x (317 - 50.15) = 421.66e6 N.mm = 43.00 t.m/m.
      // Mu = 42.9: 1 - 2 x 420.71e6 / 1.58314e9 = 0.468515, root 0.684482,
      //   As = 13473 x 0.315518 = 4251.0 mm2 = 42.51, a = 100.02, c = 117.67,
      //   et = 0.003 x 199.33 / 117.67 = 0.005082 >= 0.0050594
      {"tension_control_just_passing", 42.9, 42.51, 42.51, 0.005082, true},
      // Mu = 43.1: 1 - 2 x 422.67e6 / 1.58314e9 = 0.466037, root 0.682669,
      //   As = 13473 x 0.317331 = 4275.4 mm2 = 42.75, a = 100.60, c = 118.35,
      //   et = 0.003 x 198.65 / 118.35 = 0.005035 < 0.0050594
      {"tension_control_just_failing", 43.1, 42.75, 42.75, 0.005035, false},
  };
  for (const FlexureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Tension control of that steel (a member takes it of its bars).
    FlexureFigures f = DesignFlexure(c.Mu, 31.7, 40, kMaterials);
    EXPECT_TRUE(std::isnan(f.epsilonT));
    TensionControlOf(f, f.AsUsed, 31.7, kMaterials);
    EXPECT_NEAR(f.AsRequired, c.AsRequired, kAreaTolerance * 2);
    EXPECT_NEAR(f.AsMin, 7.20, 1e-12);
    EXPECT_NEAR(f.AsUsed, c.AsUsed, kAreaTolerance * 2);
    EXPECT_NEAR(f.epsilonT, c.epsilonT, kStrainTolerance * 10);
    EXPECT_NEAR(f.epsilonTMin, 0.0050594, kStrainTolerance);
    EXPECT_EQ(f.tensionControlled, c.tensionControlled);
    EXPECT_EQ(f.otherFace, c.Mu <= 0);
    EXPECT_FALSE(f.rootNegative);
  }
}

TEST(AciFlexure, FirstCaseInDetail) {
  FlexureFigures f = DesignFlexure(10, 31.7, 40, kMaterials);
  TensionControlOf(f, f.AsUsed, 31.7, kMaterials);
  EXPECT_NEAR(f.a, 2.0285, 0.0002);  // cm
  EXPECT_NEAR(f.c, 2.3865, 0.0002);
  EXPECT_EQ(f.beta1, 0.85);
}

TEST(AciFlexure, ASectionTooThinHasANegativeRootAndNoSteel) {
  // The root vanishes at Mu = 1.58314e9 / 2 N.mm = 791.57e6 / 9.80665e6 = 80.718 t.m/m.
  {
    SCOPED_TRACE("just_below");
    const FlexureFigures f = DesignFlexure(80.7, 31.7, 40, kMaterials);
    EXPECT_FALSE(f.rootNegative);
    // Close to the full 13473 mm2; far from tension-controlled.
    EXPECT_NEAR(f.AsRequired, 134.7, 2.5);
    EXPECT_FALSE(f.tensionControlled);
  }
  {
    SCOPED_TRACE("just_above");
    const FlexureFigures f = DesignFlexure(80.75, 31.7, 40, kMaterials);
    EXPECT_TRUE(f.rootNegative);
    EXPECT_TRUE(std::isnan(f.AsRequired));
    EXPECT_TRUE(std::isnan(f.AsUsed));
    EXPECT_NEAR(f.AsMin, 7.20, 1e-12);
  }
  {
    SCOPED_TRACE("no_depth");
    EXPECT_TRUE(DesignFlexure(1, -2, 6, kMaterials).rootNegative);
  }
}

TEST(AciFlexure, Beta1StaysBetweenSixtyFiveAndEightyFiveHundredths) {
  const struct {
    const char* name;
    double fc;  // kg/cm2
    double beta1;
  } cases[] = {
      // 280 x 0.0980665 = 27.459 MPa < 28: 0.85 - 0.05 x (-0.541)/7 = 0.8539 -> 0.85
      {"below_28_MPa", 280, 0.85},
      // 400 -> 39.227 MPa: 0.85 - 0.05 x 11.227/7 = 0.85 - 0.080190 = 0.769810
      {"between", 400, 0.769810},
      // 700 -> 68.647 MPa: 0.85 - 0.05 x 40.647/7 = 0.5597 -> 0.65
      {"above_55_MPa", 700, 0.65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Beta1(c.fc), c.beta1, 1e-6);
  }
}

TEST(AciFlexure, StrengthOfTheBarsProvided) {
  // 14 mm at 17.5 cm: 100 x 1.53938 / 17.5 = 8.7965 cm2/m = 879.65 mm2,
  //   a = 879.65 x 411.88 / 17505 = 20.698 mm,
  //   phi Mn = 0.9 x 879.65 x 411.88 x (317 - 10.349) = 99.992e6 N.mm = 10.196 t.m/m
  EXPECT_NEAR(FlexuralStrength(8.7965, 31.7, kMaterials), 10.196, kForceTolerance);
}

// ---- Shear ---------------------------------------------------------------------

TEST(AciShear, ConcreteStrengthWithoutStirrups) {
  // As = 8.621 cm2/m: rho_w = 862.1 / (1000 x 317) = 0.0027196, cube root 0.13958
  //   lambda_s = sqrt(2 / (1 + 0.004 x 317)) = sqrt(2 / 2.268) = 0.93906
  //   Vc = 0.66 x 0.93906 x 0.13958 x 4.5381 x 1000 x 317 = 124453 N = 12.691 t/m
  //   cap 0.42 x 4.5381 x 317000 = 604200 N = 61.61 t/m, not reached
  //   phi Vc = 0.75 x 12.691 = 9.518 t/m
  const ShearFigures s = ShearStrength(8.621, 31.7, kMaterials);
  EXPECT_NEAR(s.lambdaS, 0.93906, kFactorTolerance);
  EXPECT_NEAR(s.rhoW, 0.0027196, 1e-7);
  EXPECT_NEAR(s.Vc, 12.691, kForceTolerance);
  EXPECT_NEAR(s.VcMax, 61.61, kForceTolerance * 2);
  EXPECT_NEAR(s.phiVc, 9.518, kForceTolerance);
  EXPECT_FALSE(s.capped);
}

TEST(AciShear, SizeFactorIsAtMostOneAndTheCapHolds) {
  // d = 250 mm: 2 / (1 + 1) = 1, lambda_s = 1; d = 200 mm: sqrt(2/1.8) = 1.054 -> 1.
  EXPECT_EQ(ShearStrength(5, 25, kMaterials).lambdaS, 1);
  // d = 200 mm, As = 600 cm2/m: rho_w = 60000 / 200000 = 0.3, cube root 0.66943,
  //   0.66 x 1 x 0.66943 = 0.4418 > 0.42: Vc = 0.42 x 4.5381 x 1000 x 200
  //   = 381199 N = 38.871 t/m, phi Vc = 29.153 t/m
  const ShearFigures s = ShearStrength(600, 20, kMaterials);
  EXPECT_EQ(s.lambdaS, 1);
  EXPECT_TRUE(s.capped);
  EXPECT_NEAR(s.Vc, 38.871, kForceTolerance);
  EXPECT_NEAR(s.phiVc, 29.153, kForceTolerance);
}

// ---- Bars ------------------------------------------------------------------------

TEST(AciBars, SmallestBarAtFifteenCentimetresOrMoreWithinTheLargestSpacing) {
  const struct {
    const char* name;
    double As;  // cm2/m
    double h;   // cm
    BarUse use;
    const char* text;
    double diameter;
    double spacing;
    double provided;
  } cases[] = {
      // 8.621 cm2/m, smax = min(3 x 40, 45) = 45:
      //   10 mm: 100 x 0.78540 / 8.621 = 9.11 -> 7.5 < 15
      //   12 mm: 113.10 / 8.621 = 13.12 -> 12.5 < 15
      //   14 mm: 153.94 / 8.621 = 17.86 -> 17.5: 153.94 / 17.5 = 8.7965
      {"footing", 8.621, 40, BarUse::Flexural, "Ø14@17.5", 14, 17.5, 8.7965},
      // 7.53: 12 mm 113.097 / 7.53 = 15.02 -> 15, just at the limit: 113.097 / 15 = 7.5398
      {"fifteen_just_reached", 7.53, 40, BarUse::Flexural, "Ø12@15", 12, 15, 7.5398},
      // 7.54: 12 mm 14.9996 -> 12.5 < 15; 14 mm 153.94 / 7.54 = 20.42 -> 20: 7.6969
      {"fifteen_just_missed", 7.54, 40, BarUse::Flexural, "Ø14@20", 14, 20, 7.6969},
      // 2 cm2/m in 12 cm, flexural: smax = 36; 78.54 / 2 = 39.27 -> 36 -> 35: 2.2440
      {"flexural_smax", 2, 12, BarUse::Flexural, "Ø10@35", 10, 35, 2.2440},
      // The same as shrinkage steel: smax = min(60, 45) = 45; 39.27 -> 37.5: 2.0944
      {"shrinkage_smax", 2, 12, BarUse::Shrinkage, "Ø10@37.5", 10, 37.5, 2.0944},
      // The area Ø10@37.5 provides, 100 x 0.785398 / 37.5 = 2.0943951 cm2/m, fed
      // back: 100 Ab / As is 37.5 less a rounding error (14.999999999999996
      // steps), which must not lose a step.
      {"provided_area_fed_back", 2.0943951023931957, 12, BarUse::Shrinkage, "Ø10@37.5", 10, 37.5,
       2.0944},
      // Shrinkage in 7 cm: smax = 35, so 35: 2.2440
      {"shrinkage_thin", 2, 7, BarUse::Shrinkage, "Ø10@35", 10, 35, 2.2440},
      // 32 mm: Ab = 8.0425 cm2; 804.25 / 53.6 = 15.004 -> 15: 53.617
      {"largest_bar_just_fits", 53.6, 60, BarUse::Flexural, "Ø32@15", 32, 15, 53.617},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BarChoice bars = ChooseBars(c.As, c.h, c.use, NumberFormat{});
    EXPECT_EQ(bars.text, c.text);
    EXPECT_EQ(bars.diameter, c.diameter);
    EXPECT_EQ(bars.spacing, c.spacing);
    EXPECT_NEAR(bars.AsProvided, c.provided, kAreaTolerance / 5);
  }
}

TEST(AciBars, NoBarFitsWhenEvenThirtyTwoMillimetresNeedLessThanFifteen) {
  // 804.25 / 54 = 14.89 -> 12.5 < 15 for the largest bar.
  const BarChoice bars = ChooseBars(54, 60, BarUse::Flexural, NumberFormat{});
  EXPECT_EQ(bars.text, "none");
  EXPECT_TRUE(std::isnan(bars.diameter));
  EXPECT_TRUE(std::isnan(bars.AsProvided));
}

TEST(AciBars, NoChoiceForAnAreaOrThicknessWithNoValue) {
  const struct {
    const char* name;
    double As, h;
  } cases[] = {{"area_nan", NAN, 40},
               {"area_negative", -1, 40},
               {"thickness_nan", 5, NAN},
               {"thickness_zero", 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BarChoice bars = ChooseBars(c.As, c.h, BarUse::Flexural, NumberFormat{});
    EXPECT_EQ(bars.text, "");
    EXPECT_TRUE(std::isnan(bars.diameter));
  }
  const auto stem = StemHorizontalSteel(NAN, 40, NumberFormat{});
  EXPECT_EQ(stem[0].id, SteelId::StemHorizontalFront);
  EXPECT_TRUE(std::isnan(stem[0].AsUsed));
  EXPECT_EQ(stem[0].bars, "");
}

TEST(AciBars, TheSpacingCarriesTheUsersSeparator) {
  NumberFormat persian;
  persian.decimalSeparator = "٫";
  EXPECT_EQ(ChooseBars(8.621, 40, BarUse::Flexural, persian).text, "Ø14@17٫5");
}

// Crack control, 24.3.2, fy 4200 kg/cm2 = 411.88 MPa: fs = 2/3 fy = 274.59 MPa,
// 280/fs = 1.019717; s <= 380 x 1.019717 - 2.5 cc = 387.49 - 2.5 cc mm and <=
// 300 x 1.019717 = 305.91 mm.
TEST(AciBars, CrackControlKeepsTheSpacingWithinTwentyFourThreeTwo) {
  const struct {
    const char* name;
    double fy, cc;                  // kg/cm2, cm
    double fs, byCover, cap, smax;  // MPa, cm
  } cases[] = {
      // 387.49 - 187.5 = 199.99 mm: 20 cm bars are too far apart
      {"cast_against_earth", 4200, 7.5, 274.59, 19.999, 30.591, 19.999},
      // 387.49 - 125 = 262.49 mm
      {"formed", 4200, 5, 274.59, 26.249, 30.591, 26.249},
      // fy 5000 = 490.33 MPa, fs = 326.89, 280/fs = 0.856566: 325.50 - 12.5 = 313.00 mm,
      //   cap 256.97 mm governs
      {"cap_governs", 5000, 0.5, 326.89, 31.300, 25.697, 25.697},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CrackControlSpacing s = CrackSpacing(c.fy, c.cc);
    EXPECT_NEAR(s.fs, c.fs, 0.005);
    EXPECT_NEAR(s.byCover, c.byCover, 0.001);
    EXPECT_NEAR(s.cap, c.cap, 0.001);
    EXPECT_NEAR(s.smax, c.smax, 0.001);
  }
  // The minimum 0.0018 x 100 x 42 = 7.56 cm2/m of a 42 cm toe: 12 mm bars
  // 113.10/7.56 = 14.96 < 15; 14 mm 153.94/7.56 = 20.36 -> 20 cm by 7.7.2.3
  // alone; within 19.999 cm, 17.5.
  const NumberFormat format;
  EXPECT_EQ(ChooseBars(7.56, 42, BarUse::Flexural, format).text, "Ø14@20");
  EXPECT_EQ(ChooseBars(7.56, 42, BarUse::Flexural, format, 19.999).text, "Ø14@17.5");
  SectionForces toe;
  toe.Mu = 1;
  toe.Vu = 1;
  toe.d = 33.7;
  toe.h = 42;
  toe.cover = 7.5;
  const MemberDesign m = DesignMember(SectionMember::Toe, toe, kMaterials, format);
  EXPECT_EQ(m.steel.bars, "Ø14@17.5");
  EXPECT_NEAR(m.steel.crackSpacingLimit, 19.999, 0.001);
  EXPECT_EQ(m.steel.spacingLimit, 45);  // min(3 x 40, 45)
}

TEST(AciBars, BarAreaWithTheExactPi) {
  // pi x 1.6^2 / 4 = 2.0106193 cm2 (3.14 would give 2.0096).
  EXPECT_NEAR(BarArea(16), 2.0106193, 1e-7);
  EXPECT_EQ(MaxBarSpacing(10, BarUse::Flexural), 30);
  EXPECT_EQ(MaxBarSpacing(10, BarUse::Shrinkage), 45);
}

// ---- Shrinkage and temperature steel -------------------------------------------

TEST(AciShrinkage, StemTwoThirdsFrontFootingHalfEach) {
  const NumberFormat format;
  // Stem 30 cm at the top, 40 at the base: mean 35, 0.0018 x 100 x 35 = 6.30 cm2/m;
  //   front 4.20: 78.54 / 4.2 = 18.70 -> 17.5, 4.4880; back 2.10: 37.40 -> 35, 2.2440
  const auto stem = StemHorizontalSteel(30, 40, format);
  EXPECT_EQ(stem[0].id, SteelId::StemHorizontalFront);
  EXPECT_NEAR(stem[0].AsUsed, 4.20, 1e-9);
  EXPECT_EQ(stem[0].bars, "Ø10@17.5");
  EXPECT_NEAR(stem[0].AsProvided, 4.4880, 1e-4);
  EXPECT_EQ(stem[1].id, SteelId::StemHorizontalBack);
  EXPECT_NEAR(stem[1].AsUsed, 2.10, 1e-9);
  EXPECT_EQ(stem[1].bars, "Ø10@35");
  // Footing 40 cm: 7.20 in all, 3.60 each face: 78.54 / 3.6 = 21.82 -> 20, 3.9270
  const auto footing = FootingLongitudinalSteel(40, format);
  EXPECT_EQ(footing[0].id, SteelId::FootingLongitudinalTop);
  EXPECT_EQ(footing[1].id, SteelId::FootingLongitudinalBottom);
  for (const SteelRow& row : footing) {
    EXPECT_NEAR(row.AsUsed, 3.60, 1e-9);
    EXPECT_EQ(row.bars, "Ø10@20");
    EXPECT_NEAR(row.AsProvided, 3.9270, 1e-4);
  }
  EXPECT_NEAR(ShrinkageSteelArea(42), 7.56, 1e-12);
}

// ---- One member ------------------------------------------------------------------

SectionForces Toe(double Mu, double Vu) {
  SectionForces forces;
  forces.Mu = Mu;
  forces.Vu = Vu;
  forces.d = 31.7;
  forces.h = 40;
  return forces;
}

TEST(AciMember, ToeOfAFortyCentimetreFooting) {
  // As 8.621 (above), Ø14@17.5 = 8.7965, phi Mn = 10.196: ratio 10 / 10.196 = 0.9808;
  // shear with rho_w of the bars: 879.65 / (1000 x 317) = 0.0027749, cube root
  //   0.140543, Vc = 0.66 x 0.93906 x 0.140543 x 4.5381 x 317000 = 125291 N
  //   = 12.776 t/m, phi Vc = 9.582 against 8: 0.8349 (the size effect given:
  //   a footing's member takes it when the engineer asks).
  const MemberDesign toe =
      DesignMember(SectionMember::Toe, Toe(10, -8), kMaterials, NumberFormat{});
  EXPECT_EQ(toe.steel.id, SteelId::Toe);
  EXPECT_NEAR(toe.steel.AsRequired, 8.621, kAreaTolerance);
  EXPECT_NEAR(toe.steel.AsMin, 7.2, 1e-12);
  EXPECT_EQ(toe.steel.bars, "Ø14@17.5");
  EXPECT_EQ(toe.flexure.id, PracticeCheckId::ToeFlexure);
  EXPECT_EQ(toe.flexure.word, "toe_flexure");
  EXPECT_EQ(toe.flexure.verdict, PracticeVerdict::Passed);
  EXPECT_EQ(toe.flexure.demand, 10);
  EXPECT_NEAR(toe.flexure.capacity, 10.196, kForceTolerance);
  EXPECT_NEAR(toe.flexure.ratio, 0.9808, kFactorTolerance);
  EXPECT_EQ(toe.shear.id, PracticeCheckId::ToeShear);
  EXPECT_EQ(toe.shear.word, "toe_shear");
  EXPECT_EQ(toe.shear.clause, "ACI 318-19 22.5.5.1");
  EXPECT_EQ(toe.shear.verdict, PracticeVerdict::Passed);
  EXPECT_EQ(toe.shear.demand, 8);  // by its magnitude
  EXPECT_NEAR(toe.shear.capacity, 9.582, kForceTolerance);
  EXPECT_NEAR(toe.shear.ratio, 0.8349, kFactorTolerance);
}

// A footing's member without the size effect (13.2.6.2): lambda_s = 1, Vc =
// 125291 / 0.93906 = 133420 N = 13.605 t/m, phi Vc = 10.204 against 8: 0.7840.
TEST(AciMember, AFootingsShearWithoutTheSizeEffect) {
  SectionForces forces = Toe(10, 8);
  forces.sizeEffect = false;
  const MemberDesign toe = DesignMember(SectionMember::Toe, forces, kMaterials, NumberFormat{});
  EXPECT_NEAR(toe.shear.capacity, 10.204, kForceTolerance);
  EXPECT_NEAR(toe.shear.ratio, 0.7840, kFactorTolerance);
  EXPECT_EQ(toe.shear.clause, "ACI 318-19 22.5.5.1, 13.2.6.2");
  EXPECT_EQ(toe.shear.formula,
            "phiVc = 0.75 0.66 lambda_s rho_w^(1/3) sqrt(fc) b d, lambda_s = 1 (13.2.6.2), "
            "rho_w = 8.8/(b d) = 0.00277, fc = 210 kg/cm2 = 20.6 MPa, b = 1000 mm, d = 317 mm: "
            "phiVc = 10.2 t/m >= |Vu| = 8 t/m");
}

TEST(AciMember, FormulasCarryTheRunsNumbersAndTheSeparator) {
  NumberFormat comma;
  comma.decimalSeparator = ",";
  const MemberDesign toe = DesignMember(SectionMember::Toe, Toe(10, 8), kMaterials, comma);
  EXPECT_EQ(
      toe.flexure.formula,
      "As = 0,85 fc b d/fy (1 - sqrt(1 - 2 Mu/(0,9 0,85 fc b d^2))), "
      // 210 x 0.0980665 = 20.59 MPa, 4200 x 0.0980665 = 411.88 MPa.
      "fc = 210 kg/cm2 = 20,6 MPa, fy = 4200 kg/cm2 = 412 MPa, b = 1000 mm, d = 317 mm, Mu = 10 t·m/m: As = 8,62 cm2/m; "
      "As,min = 0,0018 b h = 7,2 cm2/m; Ø14@17,5 = 8,8 cm2/m; "
      // a = 880 x 411.88/(0.85 x 20.594 x 1000) = 20.71 mm, c = 20.71/0.85 = 24.36 mm.
      "a = As fy/(0,85 fc b) = 20,7 mm, c = a/beta1 = 20,7/0,85 = 24,4 mm; "
      "phiMn = 0,9 As fy (d - a/2) = 10,2 t·m/m; "
      "et = 0,003 (d - c)/c = 0,0361 >= fy/Es + 0,003 = 0,00506");
  EXPECT_EQ(
      toe.shear.formula,
      "phiVc = 0,75 0,66 lambda_s rho_w^(1/3) sqrt(fc) b d, "
      "lambda_s = sqrt(2/(1 + 0,004 d)) = 0,939, rho_w = 8,8/(b d) = 0,00277, "
      "fc = 210 kg/cm2 = 20,6 MPa, b = 1000 mm, d = 317 mm: phiVc = 9,58 t/m >= |Vu| = 8 t/m");
}

TEST(AciMember, ShearJustPassingAndJustFailing) {
  // phi Vc = 9.582 t/m (above).
  EXPECT_EQ(DesignMember(SectionMember::Toe, Toe(10, 9.575), kMaterials, {}).shear.verdict,
            PracticeVerdict::Passed);
  const MemberDesign failing = DesignMember(SectionMember::Toe, Toe(10, 9.59), kMaterials, {});
  EXPECT_EQ(failing.shear.verdict, PracticeVerdict::Failed);
  EXPECT_GT(failing.shear.ratio, 1);
  EXPECT_FALSE(failing.shear.note.empty());
  EXPECT_EQ(failing.flexure.verdict, PracticeVerdict::Passed);
}

TEST(AciMember, ANegativeRootFailsFlexureWithNoSteelAndLeavesShearUncomputed) {
  const MemberDesign toe = DesignMember(SectionMember::Toe, Toe(80.75, 8), kMaterials, {});
  EXPECT_EQ(toe.flexure.verdict, PracticeVerdict::Failed);
  EXPECT_TRUE(std::isnan(toe.flexure.capacity));
  EXPECT_TRUE(std::isnan(toe.steel.AsRequired));
  EXPECT_TRUE(std::isnan(toe.steel.AsProvided));
  EXPECT_EQ(toe.steel.bars, "");
  EXPECT_FALSE(toe.flexure.note.empty());
  EXPECT_EQ(toe.shear.verdict, PracticeVerdict::NotComputed);
  EXPECT_TRUE(std::isnan(toe.shear.capacity));
}

TEST(AciMember, AKeyWithNoEffectiveDepthIsTooThin) {
  // A key 8 cm wide: d = 8 - 8.3 = -0.3 cm.
  SectionForces key = Toe(1, 1);
  key.d = -0.3;
  key.h = 8;
  const MemberDesign k = DesignMember(SectionMember::Key, key, kMaterials, {});
  EXPECT_EQ(k.flexure.verdict, PracticeVerdict::Failed);
  EXPECT_EQ(k.flexure.formula, "d = -3 mm <= 0");
  EXPECT_EQ(k.shear.verdict, PracticeVerdict::NotComputed);
}

TEST(AciMember, NotTensionControlledFailsWithItsSteelShown) {
  // Mu 43.1: As 42.75 (above); bars: 28 mm 615.75 / 42.75 = 14.40 -> 12.5 < 15,
  // 32 mm 804.25 / 42.75 = 18.81 -> 17.5, 45.957 cm2/m, whose strain decides:
  // a = 4595.7 x 411.88 / 17505 = 108.13 mm, c = 127.21 mm,
  // et = 0.003 x 189.79 / 127.21 = 0.004476 < 0.0050594.
  const MemberDesign toe = DesignMember(SectionMember::Toe, Toe(43.1, 8), kMaterials, {});
  EXPECT_EQ(toe.flexure.verdict, PracticeVerdict::Failed);
  EXPECT_NEAR(toe.steel.AsRequired, 42.75, 2 * kAreaTolerance);
  EXPECT_EQ(toe.steel.bars, "Ø32@17.5");
  EXPECT_LE(toe.flexure.ratio, 1);
  EXPECT_FALSE(toe.flexure.note.empty());
  EXPECT_NE(toe.shear.verdict, PracticeVerdict::NotComputed);
  // The bars, not the steel required, are tension-controlled or not: Mu 42.9
  // needs 42.51 (et 0.005082 of that steel), but its Ø32@17.5 are the 45.957
  // above. The largest bars that are: Ø28@15 = 41.05 cm2/m (et of a = 4105.0
  // x 411.88 / 17505 = 96.59 mm, c = 113.63: 0.003 x 203.37 / 113.63 =
  // 0.005369), for As up to 41.05, which phi Mn = 0.9 x 4105 x 411.88 x
  // (317 - 48.29) = 41.695 t.m/m holds: Mu 41.6 passes, 41.75 needs Ø32.
  EXPECT_EQ(DesignMember(SectionMember::Toe, Toe(42.9, 8), kMaterials, {}).flexure.verdict,
            PracticeVerdict::Failed);
  const MemberDesign passing = DesignMember(SectionMember::Toe, Toe(41.6, 8), kMaterials, {});
  EXPECT_EQ(passing.steel.bars, "Ø28@15");
  EXPECT_EQ(passing.flexure.verdict, PracticeVerdict::Passed);
  EXPECT_EQ(DesignMember(SectionMember::Toe, Toe(41.75, 8), kMaterials, {}).flexure.verdict,
            PracticeVerdict::Failed);
}

TEST(AciMember, NoBarThatFitsFailsFlexureWithTheAreaShown) {
  // A 60 cm section, d = 51.7 cm, f'c 350: As = 54.5 cm2/m would need 32 mm at
  // 14.76 cm. Mu chosen so: fc = 34.323 MPa, fy 411.88, b 1000, d 517:
  //   As = 5450 mm2: a = 5450 x 411.88 / (0.85 x 34.323 x 1000) = 76.94 mm,
  //   phi Mn = 0.9 x 5450 x 411.88 x (517 - 38.47) = 966.7e6 N.mm = 98.58 t.m/m;
  //   c = 76.94 / beta1 (0.85 - 0.05 x 6.323/7 = 0.80484) = 95.60 mm,
  //   et = 0.003 x 421.4 / 95.60 = 0.01322: tension-controlled.
  SectionForces forces;
  forces.Mu = 98.58;
  forces.Vu = 10;
  forces.d = 51.7;
  forces.h = 60;
  const AciMaterials strong{350, 4200};
  const MemberDesign heel = DesignMember(SectionMember::Heel, forces, strong, {});
  EXPECT_NEAR(heel.steel.AsRequired, 54.50, 0.02);
  EXPECT_EQ(heel.steel.bars, "none");
  EXPECT_EQ(heel.flexure.verdict, PracticeVerdict::Failed);
  // No bars, no strength: phi Mn of the 54.50 required was 98.58 = Mu, shown
  // as "98.58 = 98.58", ratio 1, beside a failing verdict.
  EXPECT_TRUE(std::isnan(heel.flexure.capacity));
  EXPECT_TRUE(std::isnan(heel.flexure.ratio));
  EXPECT_NEAR(heel.flexure.demand, 98.58, 1e-12);
  EXPECT_EQ(
      heel.flexure.note,
      "هیچ قطر میلگردی با فاصله دست‌کم 15 سانتی‌متر جا نمی‌شود؛ ضخامت را بیشتر کنید");
  EXPECT_EQ(heel.flexure.formula.find("phiMn"), std::string::npos) << heel.flexure.formula;
  EXPECT_NE(heel.flexure.formula.find("none"), std::string::npos) << heel.flexure.formula;
  EXPECT_NE(heel.shear.verdict, PracticeVerdict::NotComputed);
}

TEST(AciMember, NoBarAndNotTensionControlledAdviseAThickerSectionOnce) {
  // The toe of a 40 cm footing, d 31.7 cm, f'c 210 (20.594 MPa), fy 4200
  // (411.88 MPa), Mu 56 t.m/m = 549.17e6 N.mm:
  //   1 - 2 x 549.17e6/(0.9 x 0.85 x 20.594 x 1000 x 317^2) = 0.30622,
  //   As = 0.85 x 20.594 x 1000 x 317/411.88 x (1 - sqrt(0.30622)) = 6017 mm2;
  //   a = 6017 x 411.88/(0.85 x 20.594 x 1000) = 141.58 mm, c = a/0.85
  //   = 166.56 mm, et = 0.003 x (317 - 166.56)/166.56 = 0.002709 < 0.005059;
  //   32 mm bars: 804.25/60.17 = 13.37 cm < 15: no bar fits.
  const MemberDesign toe = DesignMember(SectionMember::Toe, Toe(56, 8), kMaterials, {});
  EXPECT_NEAR(toe.steel.AsRequired, 60.17, 0.01);
  EXPECT_EQ(toe.steel.bars, "none");
  EXPECT_EQ(toe.flexure.verdict, PracticeVerdict::Failed);
  EXPECT_TRUE(std::isnan(toe.flexure.capacity));
  EXPECT_TRUE(std::isnan(toe.flexure.ratio));
  // Both notices ended with the advice, and the note said it twice.
  EXPECT_EQ(
      toe.flexure.note,
      "مقطع کنترل‌شونده با کشش نیست (کرنش میلگرد کمتر از fy/Es + 0.003)؛ "
      "هیچ قطر میلگردی با فاصله دست‌کم 15 سانتی‌متر جا نمی‌شود؛ ضخامت را بیشتر کنید");
}

TEST(AciMember, OtherFaceTakesTheMinimumWithANote) {
  const MemberDesign heel = DesignMember(SectionMember::Heel, Toe(-2, 3), kMaterials, {});
  EXPECT_EQ(heel.steel.AsRequired, 0);
  EXPECT_NEAR(heel.steel.AsUsed, 7.2, 1e-12);
  // 7.2: 12 mm 113.10 / 7.2 = 15.71 -> 15
  EXPECT_EQ(heel.steel.bars, "Ø12@15");
  EXPECT_FALSE(heel.steel.note.empty());
  EXPECT_EQ(heel.flexure.verdict, PracticeVerdict::Passed);
}

TEST(AciMember, EachMemberNamesItsClauseAndWords) {
  SectionForces heel = Toe(-2, 3);
  heel.d = 39.2;
  heel.h = 45;
  const MemberDesign h = DesignMember(SectionMember::Heel, heel, kMaterials, {});
  const MemberDesign s = DesignMember(SectionMember::Stem, heel, kMaterials, {});
  EXPECT_EQ(s.flexure.word, "stem_flexure");
  EXPECT_EQ(s.flexure.clause, "ACI 318-19 13.3.6.1, 22.3, 7.6.1.1, 21.2.2");
  EXPECT_EQ(h.flexure.clause, "ACI 318-19 22.3, 7.6.1.1, 21.2.2");
  const MemberDesign k = DesignMember(SectionMember::Key, heel, kMaterials, {});
  EXPECT_EQ(k.flexure.word, "key");
  EXPECT_EQ(k.shear.word, "key");
  EXPECT_EQ(k.shear.id, PracticeCheckId::KeyShear);
}

TEST(AciMember, TheSeismicCombinationGovernsWhenLarger) {
  SectionForces forces = Toe(5, 4);
  forces.seismicMu = 10;
  forces.seismicVu = -9.59;  // beyond phi Vc = 9.582 of Ø14@17.5
  const MemberDesign toe = DesignMember(SectionMember::Toe, forces, kMaterials, {});
  EXPECT_TRUE(toe.steel.seismicGoverns);
  EXPECT_EQ(toe.steel.Mu, 10);
  EXPECT_NEAR(toe.steel.AsRequired, 8.621, kAreaTolerance);
  EXPECT_EQ(toe.shear.demand, 9.59);
  EXPECT_EQ(toe.shear.verdict, PracticeVerdict::Failed);
  forces.seismicMu = 4;
  EXPECT_FALSE(DesignMember(SectionMember::Toe, forces, kMaterials, {}).steel.seismicGoverns);
}

TEST(AciMember, WithoutFiguresBothRowsFail) {
  const MemberDesign heel = MemberWithoutFigures(SectionMember::Heel, "resultant");
  EXPECT_EQ(heel.flexure.verdict, PracticeVerdict::Failed);
  EXPECT_EQ(heel.shear.verdict, PracticeVerdict::Failed);
  EXPECT_EQ(heel.flexure.id, PracticeCheckId::HeelFlexure);
  EXPECT_EQ(heel.shear.word, "heel_shear");
  EXPECT_EQ(heel.flexure.note, "resultant");
  EXPECT_TRUE(std::isnan(heel.flexure.demand));
  EXPECT_TRUE(std::isnan(heel.steel.AsUsed));
}

TEST(AciMember, FiguresWithNoValueGiveNoFigure) {
  const struct {
    const char* name;
    SectionForces forces;
    AciMaterials materials;
  } cases[] = {
      {"moment", Toe(NAN, 8), kMaterials},
      {"shear", Toe(10, INFINITY), kMaterials},
      {"fc_zero", Toe(10, 8), AciMaterials{0, 4200}},
      {"fy_nan", Toe(10, 8), AciMaterials{210, NAN}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MemberDesign toe = DesignMember(SectionMember::Toe, c.forces, c.materials, {});
    EXPECT_EQ(toe.flexure.verdict, PracticeVerdict::Failed);
    EXPECT_TRUE(std::isnan(toe.flexure.demand));
    EXPECT_TRUE(std::isnan(toe.steel.AsUsed));
    EXPECT_EQ(toe.steel.bars, "");
    EXPECT_EQ(toe.flexure.formula, "");
    EXPECT_FALSE(toe.flexure.note.empty());
  }
}

}  // namespace
