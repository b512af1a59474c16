#include "practice_check/development_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Hand calculations, f'c 210 and fy 4200 kg/cm2 unless a case says otherwise:
//   f'c = 20.594 MPa, sqrt(f'c) = 4.5381 MPa, fy = 411.88 MPa, psiG = 1
//   fy/(1.1 lambda sqrt(f'c)) = 411.88/(1.1 x 4.5381) = 82.510
//   psiC = 20.594/105 + 0.6 = 0.79613 (f'c below 42 MPa)
//   fy psiC/(23 lambda sqrt(f'c)) = 411.88 x 0.79613/(23 x 4.5381) = 3.1415

namespace {

const AciMaterials kMaterials{210, 4200};
constexpr double kLengthTolerance = 0.01;  // cm
constexpr double kFactorTolerance = 1e-4;  // pure numbers

AnchoredBar Bar(double db, double cover, double spacing, double below = 0) {
  AnchoredBar bar;
  bar.db = db;
  bar.cover = cover;
  bar.spacing = spacing;
  bar.concreteBelow = below;
  bar.sideCover = 7.5;
  return bar;
}

TEST(StraightDevelopment, GeneralEquationWithItsFactors) {
  const struct {
    const char* name;
    AnchoredBar bar;
    double cb;           // cm
    double confinement;  // (cb + Ktr)/db after the 2.5 limit
    double psiT, psiS;
    double ld;  // cm
  } cases[] = {
      // cb = min(5 + 0.8, 20/2) = 5.8 cm, 58/16 = 3.625 -> 2.5:
      //   82.510 x 0.8/2.5 x 16 = 422.45 mm
      {"cover_16_at_20", Bar(16, 5, 20), 5.8, 2.5, 1, 0.8, 42.245},
      // cb = min(2 + 0.8, 7.5) = 2.8 cm, 28/16 = 1.75: 82.510 x 0.8/1.75 x 16 = 603.50 mm
      {"thin_cover_governs", Bar(16, 2, 15), 2.8, 1.75, 1, 0.8, 60.350},
      // cb = min(9 + 0.8, 16/2) = 8 cm, 80/16 = 5 -> 2.5: 422.45 mm
      {"half_spacing_governs", Bar(16, 9, 16), 8, 2.5, 1, 0.8, 42.245},
      // 38 cm of concrete below: psiT 1.3: 1.3 x 422.45 = 549.19 mm
      {"top_bar", Bar(16, 5, 20, 38), 5.8, 2.5, 1.3, 0.8, 54.919},
      // just 30 cm below: not a top bar
      {"thirty_below_is_not_top", Bar(16, 5, 20, 30), 5.8, 2.5, 1, 0.8, 42.245},
      // 19 mm still 0.8: cb = min(5.95, 10) = 5.95, 59.5/19 = 3.13 -> 2.5:
      //   82.510 x 0.8/2.5 x 19 = 501.66 mm
      {"nineteen_still_small", Bar(19, 5, 20), 5.95, 2.5, 1, 0.8, 50.166},
      // 22 mm, psiS 1: cb = 6.1, 61/22 = 2.77 -> 2.5: 82.510/2.5 x 22 = 726.09 mm
      {"twenty_two_large", Bar(22, 5, 20), 6.1, 2.5, 1, 1, 72.609},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StraightDevelopment f = StraightDevelopmentLength(c.bar, kMaterials);
    EXPECT_NEAR(f.cb, c.cb, 1e-9);
    EXPECT_NEAR(f.confinement, c.confinement, kFactorTolerance);
    EXPECT_EQ(f.psiT, c.psiT);
    EXPECT_EQ(f.psiTE, c.psiT);  // psiE 1: the 1.7 cap never reached
    EXPECT_EQ(f.psiS, c.psiS);
    EXPECT_EQ(f.psiG, 1);
    EXPECT_NEAR(f.ld, c.ld, kLengthTolerance);
  }
}

TEST(StraightDevelopment, GradeRootLimitAndThirtyCentimetreFloor) {
  // psiG: 420 MPa = 4282.8 kg/cm2, 550 MPa = 5608.4 kg/cm2.
  EXPECT_EQ(GradeFactor(4282), 1);
  EXPECT_EQ(GradeFactor(4283), 1.15);
  EXPECT_EQ(GradeFactor(5608), 1.15);
  EXPECT_EQ(GradeFactor(5609), 1.3);
  // f'c 800 kg/cm2: sqrt(78.453) = 8.857 > 8.3, 8.3 is used:
  //   411.88/(1.1 x 8.3) x 0.8/2.5 x 16 = 230.98 mm -> the 300 mm floor
  const StraightDevelopment high = StraightDevelopmentLength(Bar(16, 5, 20), {800, 4200});
  EXPECT_EQ(high.sqrtFc, 8.3);
  EXPECT_NEAR(high.ldFormula, 23.098, kLengthTolerance);
  EXPECT_EQ(high.ld, 30);
  // f'c 400 (sqrt 6.2631), fy 3000 (294.20 MPa), 10 mm:
  //   294.20/(1.1 x 6.2631) x 0.8/2.5 x 10 = 136.65 mm, below the floor: 30 cm
  const StraightDevelopment low = StraightDevelopmentLength(Bar(10, 5, 20), {400, 3000});
  EXPECT_NEAR(low.ldFormula, 13.665, kLengthTolerance);
  EXPECT_EQ(low.ld, 30);
}

TEST(HookDevelopment, EquationFactorsAndFloors) {
  const struct {
    const char* name;
    AnchoredBar bar;
    double psiR, psiO;
    double ldh;  // cm
  } cases[] = {
      // side cover 7.5 < 6 x 1.6 = 9.6: psiO 1.25; s 20 >= 9.6: psiR 1
      //   3.1415 x 1.25 x 16^1.5 (64) = 251.33 mm > 8 x 16 = 128, 150
      {"sixteen_thin_side_cover", Bar(16, 5, 20), 1, 1.25, 25.133},
      // 7.5 >= 6 x 1.2 = 7.2: psiO 1: 3.1415 x 12^1.5 (41.569) = 130.60 mm -> 150 mm
      {"twelve_floor_150", Bar(12, 5, 20), 1, 1, 15},
      // s 15 < 6 x 2.8 = 16.8: psiR 1.6; psiO 1.25:
      //   3.1415 x 1.6 x 1.25 x 28^1.5 (148.16) = 930.95 mm
      {"twenty_eight_close", Bar(28, 5, 15), 1.6, 1.25, 93.095},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HookDevelopment f = HookDevelopmentLength(c.bar, kMaterials);
    EXPECT_EQ(f.psiR, c.psiR);
    EXPECT_EQ(f.psiO, c.psiO);
    EXPECT_NEAR(f.psiC, 0.79613, kFactorTolerance);
    EXPECT_NEAR(f.ldh, c.ldh, kLengthTolerance);
  }
  // psiC 1 from f'c 42 MPa (428.3 kg/cm2) on.
  EXPECT_EQ(HookDevelopmentLength(Bar(16, 5, 20), {430, 4200}).psiC, 1);
}

TEST(Anchorage, StraightFitsElseTheHookPassesOrFails) {
  const NumberFormat format;
  // 16 mm at 20, cover 5: ld 42.245 cm, ldh 25.133 cm.
  const AnchoredBar bar = Bar(16, 5, 20);
  const struct {
    const char* name;
    double available;  // cm
    bool hooked;
    PracticeVerdict verdict;
    double demand;
  } cases[] = {
      {"straight_fits", 45, false, PracticeVerdict::Passed, 42.245},
      {"hook_fits_forty_footing", 32.5, true, PracticeVerdict::Passed, 25.133},  // 40 - 7.5
      {"hook_too_long_thirty_footing", 22.5, true, PracticeVerdict::Failed, 25.133},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Anchorage a = AnchorageOf(bar, c.available, kMaterials);
    EXPECT_EQ(a.hooked, c.hooked);
    const PracticeCheckRow row =
        AnchorageRow(PracticeCheckId::StemAnchorage, "stem_anchorage", "stem", a, bar, kMaterials,
                     format, CheckFormulas::Written);
    EXPECT_EQ(row.verdict, c.verdict);
    EXPECT_NEAR(row.demand, c.demand, kLengthTolerance);
    EXPECT_EQ(row.capacity, c.available);
    EXPECT_EQ(row.clause, c.hooked ? "ACI 318-19 25.4.2.4, 25.4.3.1" : "ACI 318-19 25.4.2.4");
    EXPECT_NE(row.formula.find("cb = min(5 + 1.6/2, 20/2) = 5.8 cm"), std::string::npos)
        << row.formula;
    EXPECT_NE(row.formula.find("ld = max(42.2, 30) = 42.2 cm"), std::string::npos) << row.formula;
    EXPECT_EQ(row.formula.find("ldh = ") != std::string::npos, c.hooked) << row.formula;
    if (c.hooked) {
      EXPECT_NE(row.formula.find("psiO = 1.25 (side cover 7.5 cm), psiC = 0.796"),
                std::string::npos)
          << row.formula;
      EXPECT_NE(row.formula.find(c.verdict == PracticeVerdict::Passed ? "= 25.1 cm <= la"
                                                                      : "= 25.1 cm > la"),
                std::string::npos)
          << row.formula;
    }
  }
}

TEST(LapSplice, ClassBIsThirteenTenthsOfLdAndAtLeastThirty) {
  EXPECT_NEAR(ClassBLapLength(42.245), 54.9185, 1e-9);  // 1.3 x 42.245
  EXPECT_EQ(ClassBLapLength(20), 30);                   // 26 < 30
  EXPECT_EQ(ClassBLapLength(30), 39);
}

}  // namespace
