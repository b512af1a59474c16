#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "design/box_names.h"
#include "practice_check/bearing_capacity.h"
#include "practice_check/check_derivation.h"
#include "practice_check/surface_loads.h"
#include "tests/practice_check_fixture.h"

// The site's data by hand: the bearing capacity, sliding on the soil and
// the passive in front, a battered front face, pressure at rest, and the
// strip and line loads against their closed forms.

namespace {

// The defaults' static case (practice_check_stability_test): sum V =
// 14.288399, sum H = 4.063225, e = 0.096677, qmax = 6.975136 t/m2, B = 2.52;
// Df = 1.2 m.
constexpr double kSumV = 14.288399;
constexpr double kSumH = 4.063225;
constexpr double kQmax = 6.975136;
// Radians to degrees by 180/pi (not 57.3).
constexpr double kHandPi = 3.14159265358979323846;

const WallLoad* LoadNamed(const PracticeCheck& check, std::string_view name) {
  for (const WallLoad& load : check.loads) {
    if (load.name == name) return &load;
  }
  return nullptr;
}

// A c-phi soil under the footing: phi_f = 30, c_f = 0.1 kg/cm2 = 1 t/m2,
// gamma_f = 1.8:
//   Nq = e^(pi tan 30) tan2(60) = 6.133708 x 3 = 18.401122
//   Nc = (Nq - 1) cot 30 = 17.401122 x 1.732051 = 30.139628
//   Ngamma = 2 (Nq + 1) tan 30 = 22.402486
//   B' = 2.52 - 2 x 0.096677 = 2.326647; Df/B' = 1.2/2.326647 = 0.515764
//   Fqd = 1 + 2 x 0.577350 x 0.5^2 x 0.515764 = 1.148888
//   Fcd = 1.148888 - (1 - 1.148888)/(30.139628 x 0.577350) = 1.157444
//   psi = atan(4.063225/14.288399) = 15.874283 deg
//   Fci = Fqi = (1 - 15.874283/90)^2 = 0.678348; Fgi = (1 - 15.874283/30)^2 = 0.221707
//   q = 1.8 x 1.2 = 2.16
//   qu = 1 x 30.139628 x 1.157444 x 0.678348 + 2.16 x 18.401122 x 1.148888 x 0.678348
//        + 0.5 x 1.8 x 2.326647 x 22.402486 x 0.221707 = 23.663 + 30.976 + 10.401 = 65.040724
//   FS = 65.040724 / 6.975136 = 9.324653 >= 3
// A phi = 0 soil, c_f = 0.5 kg/cm2 = 5 t/m2: Nc = 5.14, Nq = 1, Ngamma = 0,
//   Fcd = 1 + 0.4 x 0.515764 = 1.206306, Fqd = 1, Fgi = 1;
//   qu = 5 x 5.14 x 1.206306 x 0.678348 + 2.16 x 1 x 1 x 0.678348 = 22.495425
//   FS = 22.495425 / 6.975136 = 3.225088
TEST(PracticeCheckSite, TheBearingCapacityOfACPhiAndAPhiZeroSoilByHand) {
  const struct {
    const char* name;
    const char* phi;
    const char* c;
    double qu, fs;
  } cases[] = {{"c-phi", "30", "0.1", 65.040724, 9.324653},
               {"phi = 0", "0", "0.5", 22.495425, 3.225088}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckWith({}, {{"bearing", "computed"},
                                               {"phi_foundation", c.phi},
                                               {"c_foundation", c.c},
                                               {"gamma_foundation", "1.8"}});
    ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
    EXPECT_NEAR(check.stability.qu, c.qu, 1e-4);
    EXPECT_NEAR(check.stability.FSbearing, c.fs, 1e-5);
    const PracticeCheckRow* row = RowOf(check, PracticeCheckId::Bearing);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->word, "bearing");
    EXPECT_EQ(row->demand, 3);
    EXPECT_NEAR(row->capacity, c.fs, 1e-5);
    EXPECT_EQ(row->verdict, PracticeVerdict::Passed) << row->formula;
  }
}

// With a surcharge the two cases differ: each has its qu from its own e and
// sum V, and the smaller qu/qmax governs.
TEST(PracticeCheckSite, TheSmallerBearingFactorOfTheTwoCasesGoverns) {
  const PracticeCheck check =
      CheckWith({{box::kSurcharge, "1.5"}}, {{"bearing", "computed"}, {"phi_foundation", "30"}});
  const StabilityCase& s = check.stability;
  ASSERT_TRUE(std::isfinite(s.fsBearingWith) && std::isfinite(s.fsBearingWithout));
  EXPECT_NE(s.fsBearingWith, s.fsBearingWithout);
  EXPECT_EQ(s.FSbearing, std::min(s.fsBearingWith, s.fsBearingWithout));
  EXPECT_EQ(s.qu, s.bearingWithGoverns ? s.quWith : s.quWithout);
  EXPECT_DOUBLE_EQ(s.fsBearingWith, s.quWith / s.qmaxWith);
  EXPECT_DOUBLE_EQ(s.fsBearingWithout, s.quWithout / s.qmaxWithout);
}

// Df/B' > 1: phi = 30, c = 1 t/m2, gamma = 1.8, Df = 2, B = 1.5, e = 0.1,
// H = 2, V = 10: B' = 1.3, Df/B' = 1.538462 > 1, so atan(1.538462) =
// 0.994421 rad; Fqd = 1 + 2 x 0.577350 x 0.25 x 0.994421 = 1.287065, Fcd =
// 1.287065 + 0.287065/(30.139628 x 0.577350) = 1.303562; psi = atan(0.2) =
// 11.309932, Fci = (1 - 11.309932/90)^2 = 0.764460, Fgi = (1 -
// 11.309932/30)^2 = 0.388132; q = 3.6;
// qu = 30.139628 x 1.303562 x 0.764460 + 3.6 x 18.401122 x 1.287065 x 0.764460
//      + 0.5 x 1.8 x 1.3 x 22.402486 x 0.388132 = 105.386197.
// And psi >= phi: Fgi = 0, the third term gone.
TEST(PracticeCheckSite, TheDepthFactorTakesTheArctangentBeyondDfOverBOne) {
  const BearingCapacity b = UltimateBearingCapacity(30, 1, 1.8, 2, 1.5, 0.1, 2, 10);
  EXPECT_NEAR(b.ratio, 0.994421, 1e-6);
  EXPECT_NEAR(b.Fqd, 1.287065, 1e-6);
  EXPECT_NEAR(b.Fcd, 1.303562, 1e-6);
  EXPECT_NEAR(b.Fgi, 0.388132, 1e-6);
  EXPECT_NEAR(b.qu, 105.386197, 1e-5);
  const BearingCapacity steep = UltimateBearingCapacity(30, 1, 1.8, 2, 1.5, 0.1, 10, 10);
  EXPECT_EQ(steep.Fgi, 0);
}

// Sliding on the soil: phi_f = 30, c_f = 1 t/m2, k1 = k2 = 2/3:
//   R = 14.288399 tan(20) + 2.52 x 2/3 x 1 = 5.200552 + 1.68 = 6.880552
//   FS = 6.880552 / 4.063225 = 1.693372
// With the passive in front over Df = 1.2, gamma_f = 1.8, Kp = tan2(60) = 3:
//   Pp = 0.5 x 3 x 1.8 x 1.2^2 + 2 x 1 x sqrt(3) x 1.2 = 3.888 + 4.156922 = 8.044922
//   FS = (6.880552 + 8.044922) / 4.063225 = 3.673308
// With a key 40 x 40 and its passive counted too: one block 1.6 deep,
//   Pp = 0.5 x 3 x 1.8 x 1.6^2 + 2 x sqrt(3) x 1.6 = 6.912 + 5.542563 = 12.454563
TEST(PracticeCheckSite, SlidingWithTheSoilsAdhesionAndThePassiveInFrontByHand) {
  const std::initializer_list<std::pair<const char*, const char*>> soil = {
      {"sliding_resistance", "soil"},
      {"phi_foundation", "30"},
      {"c_foundation", "0.1"},
      {"gamma_foundation", "1.8"}};
  const PracticeCheck adhesion = CheckWith({}, soil);
  ASSERT_EQ(adhesion.outcome, CheckOutcome::Complete) << adhesion.notice;
  EXPECT_NEAR(adhesion.stability.resistance, 6.880552, 1e-5);
  EXPECT_NEAR(adhesion.stability.FSsliding, 1.693372, 1e-5);

  // k1 and k2 as the engineer sets them, 1/2 and 1:
  //   R = 14.288399 tan(15) + 2.52 x 1 x 1 = 3.828565 + 2.52 = 6.348565; FS = 1.562445
  const PracticeCheck set = CheckWith({}, {{"sliding_resistance", "soil"},
                                           {"phi_foundation", "30"},
                                           {"c_foundation", "0.1"},
                                           {"k1", "0.5"},
                                           {"k2", "1"}});
  EXPECT_NEAR(set.stability.resistance, 6.348565, 1e-5);
  EXPECT_NEAR(set.stability.FSsliding, 1.562445, 1e-5);

  const PracticeCheck front = CheckWith({}, {{"sliding_resistance", "soil"},
                                             {"phi_foundation", "30"},
                                             {"c_foundation", "0.1"},
                                             {"gamma_foundation", "1.8"},
                                             {"passive_front", "counted"}});
  EXPECT_NEAR(front.stability.passive, 8.044922, 1e-5);
  EXPECT_NEAR(front.stability.FSsliding, 3.673308, 1e-5);

  const PracticeCheck keyed = CheckWith({}, {{"phi_foundation", "30"},
                                             {"c_foundation", "0.1"},
                                             {"gamma_foundation", "1.8"},
                                             {"passive_front", "counted"},
                                             {"passive", "counted"},
                                             {"key_depth_cm", "40"},
                                             {"key_width_cm", "40"}});
  EXPECT_NEAR(keyed.stability.passive, 12.454563, 1e-5);
}

// The engineer's wall (B 300, t 50, toe 90, stem 30 / 50) with its front
// battered 10 cm: the back's slope 50 - 30 - 10 = 10 cm. hs = 3.7.
//   front triangle 0.1 x 3.7/2 x 2.4 = 0.444  at 0.9 + 2 x 0.1/3 = 0.966667
//   upright        0.3 x 3.7 x 2.4   = 2.664  at 0.9 + 0.1 + 0.15 = 1.15
//   back triangle  0.1 x 3.7/2 x 2.4 = 0.444  at 1.3 + 0.1/3 = 1.333333
//   footing 3.6 at 1.5; soil on the heel 1.6 x 3.7 x 1.7 = 10.064 at 2.2
//   soil on the back 0.1 x 3.7/2 x 1.7 = 0.3145 at 1.4 - 0.1/3 = 1.366667
//   sum V = 17.5305, MR = 0.429200 + 3.0636 + 0.592 + 5.4 + 22.1408 + 0.429817 = 32.055417
TEST(PracticeCheckSite, ABatteredStemsWeightsAndArmsByHand) {
  const PracticeCheck check = CheckWith({}, {{"B_check_cm", "300"},
                                             {"t_check_cm", "50"},
                                             {"toe_check_cm", "90"},
                                             {"stem_base_cm", "50"},
                                             {"stem_front_batter_cm", "10"}});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  const WallLoad* front = LoadNamed(check, "وزن بخش شیب‌دار جلوی دیوار");
  ASSERT_NE(front, nullptr);
  EXPECT_NEAR(front->V, 0.444, kHandTolerance);
  EXPECT_NEAR(front->x, 0.966667, 1e-6);
  const WallLoad* upright = LoadNamed(check, "وزن بخش قائم دیوار");
  ASSERT_NE(upright, nullptr);
  EXPECT_NEAR(upright->x, 1.15, 1e-9);
  EXPECT_NEAR(check.stability.sumV, 17.5305, kHandTolerance);
  EXPECT_NEAR(check.stability.sumMR, 32.055417, kHandTolerance);
  EXPECT_NE(
      RowOf(check, PracticeCheckId::Dimensions)
          ->formula.find("front batter 0.1, back slope = stem base - stem top - batter = 0.1"),
      std::string::npos);
  // The stem's outline: its top front corner 10 cm back from its foot.
  EXPECT_NEAR(check.drawing.stem[3].x, 1.0, 1e-9);
  EXPECT_NEAR(check.drawing.stem[2].x, 1.3, 1e-9);

  // The batter may not leave the back leaning forward, nor be negative.
  EXPECT_EQ(CheckWith({}, {{"stem_base_cm", "50"}, {"stem_front_batter_cm", "21"}}).outcome,
            CheckOutcome::Dimensions);
  EXPECT_EQ(CheckWith({}, {{"stem_base_cm", "50"}, {"stem_front_batter_cm", "20"}}).outcome,
            CheckOutcome::Complete);
  EXPECT_EQ(CheckWith({}, {{"stem_front_batter_cm", "-1"}}).outcome, CheckOutcome::Dimensions);
}

// At rest behind a 10 degree slope: K0 = (1 - sin 35)(1 + sin 10) =
// 0.426424 x 1.173648 = 0.500471; H' = 4.2 + 1.38 tan 10 = 4.443331;
// P = 0.5 x 0.500471 x 1.7 x 4.443331^2 = 8.398765, horizontally 8.271169.
// In an earthquake Wood's increment kh gamma H'^2 = 0.2 x 1.7 x 4.443331^2 =
// 6.712741, horizontal, at 0.6 H' = 2.665999; no Mononobe-Okabe.
TEST(PracticeCheckSite, PressureAtRestWithASlopeAndWoodsIncrementByHand) {
  const PracticeCheck check =
      CheckWith({}, {{"earth_pressure", "at_rest"}, {"beta", "10"}, {"kh", "0.2"}});
  ASSERT_EQ(check.outcome == CheckOutcome::Complete || check.outcome == CheckOutcome::Failed, true)
      << check.notice;
  EXPECT_NEAR(check.K0, 0.500471, 1e-6);
  const WallLoad* earth = LoadNamed(check, "رانش خاک");
  ASSERT_NE(earth, nullptr);
  EXPECT_NEAR(earth->H, 8.271169, kHandTolerance);
  EXPECT_TRUE(std::isnan(check.KAE));
  ASSERT_FALSE(check.seismicLoads.empty());
  const WallLoad& increment = check.seismicLoads.front();
  EXPECT_EQ(increment.kind, LoadKind::EarthIncrement);
  EXPECT_NEAR(increment.H, 6.712741, kHandTolerance);
  EXPECT_EQ(increment.V, 0);
  EXPECT_NEAR(increment.y, 2.665999, kHandTolerance);
  // A surcharge q = 1 on a level backfill: Wood's kh q H' = 0.2 x 1 x 4.2 = 0.84 at 2.1.
  const PracticeCheck surcharged =
      CheckWith({{box::kSurcharge, "1"}}, {{"earth_pressure", "at_rest"}, {"kh", "0.2"}});
  const WallLoad* dq = nullptr;
  for (const WallLoad& load : surcharged.seismicLoads) {
    if (load.kind == LoadKind::SurchargeIncrement) dq = &load;
  }
  ASSERT_NE(dq, nullptr);
  EXPECT_NEAR(dq->H, 0.84, kHandTolerance);
  EXPECT_NEAR(dq->y, 2.1, kHandTolerance);
  // Rankine's tension crack is the active state's.
  EXPECT_EQ(CheckWith({}, {{"backfill_cohesion", "tension_crack"}, {"earth_pressure", "at_rest"}})
                .outcome,
            CheckOutcome::Data);
}

// A strip q = 2 t/m2, b = 1 m, its near edge a = 0.5 m from a plane H =
// 4.2 m high: theta1 = atan(0.5/4.2) = 6.788974, theta2 = atan(1.5/4.2) =
// 19.653824 degrees at z = H. Jarquio's thrust (q/90) H (theta2 - theta1) =
// 2/90 x 4.2 x 12.864850 = 1.200719; his point above the base, with R =
// (a + b)^2 (90 - theta2) = 157.779, Q = a^2 (90 - theta1) = 20.803:
//   z = H - [H^2 (theta2 - theta1) + (R - Q) - (180/pi) b H] / (2 H (theta2 - theta1))
//     = 3.054670.
// A line load Q = 3 t/m at a = 2.1 m, m = 0.5 > 0.4: thrust 0.64 Q/(m^2 + 1)
// = 1.536; its moment about the base 1.28 Q m^2 H (I1 - I2), I1 =
// (1/m^2 - 1/(m^2 + 1))/2, I2 = atan(1/m)/(2m) - 1/(2(m^2 + 1)): 3.599976,
// at 2.343735. At m <= 0.4: 0.20 Q [1/(2 (0.16 + n^2))] from 1 to 0 =
// 0.1 Q (1/0.16 - 1/1.16) = 0.538793 Q.
TEST(PracticeCheckSite, StripAndLineLoadsAgainstTheirClosedForms) {
  const double H = 4.2;
  const SurfaceLoadPressure strip{SurfaceLoadPressure::Kind::Strip, 2, 1, 0.5, H};
  const double P = strip.ForceAbove(H);
  const double theta1 = std::atan(0.5 / H) * 180 / kHandPi;
  const double theta2 = std::atan(1.5 / H) * 180 / kHandPi;
  const double jarquio = 2.0 / 90 * H * (theta2 - theta1);
  EXPECT_NEAR(P, jarquio, 1e-9 * jarquio);
  const double R = 1.5 * 1.5 * (90 - theta2), Q = 0.5 * 0.5 * (90 - theta1);
  const double z = H - (H * H * (theta2 - theta1) + (R - Q) - 180 / kHandPi * 1 * H) /
                           (2 * H * (theta2 - theta1));
  EXPECT_NEAR(z, 3.054670, 1e-6);
  EXPECT_NEAR(strip.MomentAbout(H) / P, z, 1e-9 * z);

  const SurfaceLoadPressure line{SurfaceLoadPressure::Kind::Line, 3, 0, 2.1, H};
  EXPECT_NEAR(line.ForceAbove(H), 1.536, 1e-9 * 1.536);
  const double m = 0.5;
  const double I1 = (1 / (m * m) - 1 / (m * m + 1)) / 2;
  const double I2 = std::atan(1 / m) / (2 * m) - 1 / (2 * (m * m + 1));
  const double moment = 1.28 * 3 * m * m * H * (I1 - I2);
  EXPECT_NEAR(line.MomentAbout(H), moment, 1e-9 * moment);
  const SurfaceLoadPressure near{SurfaceLoadPressure::Kind::Line, 3, 0, 1.68, H};  // m = 0.4
  EXPECT_NEAR(near.ForceAbove(H), 0.1 * 3 * (1 / 0.16 - 1 / 1.16), 1e-9);

  // On the wall: the strip behind the defaults' heel end, a variable load
  // whose thrust adds to sum H and to MO at its point, with no weight.
  const PracticeCheck check =
      CheckWith({}, {{"strip1_q", "2"}, {"strip1_b_m", "1"}, {"strip1_a_m", "0.5"}});
  ASSERT_NE(check.outcome, CheckOutcome::Data) << check.notice;
  const WallLoad* thrust = LoadNamed(check, "رانش سربار نواری 1");
  ASSERT_NE(thrust, nullptr);
  EXPECT_EQ(thrust->kind, LoadKind::SurfaceLoad);
  EXPECT_EQ(thrust->V, 0);
  EXPECT_NEAR(thrust->H, 1.200719, kHandTolerance);
  EXPECT_NEAR(thrust->y, 3.054670, kHandTolerance);
  EXPECT_NEAR(check.stability.sumH, kSumH + 1.200719, kHandTolerance);
  EXPECT_NEAR(check.stability.sumV, kSumV, kHandTolerance);
}

// On the stem the same strip with the stem's height hs = 3.78 m and its
// distance from the stem's back face, a + heel = 0.5 + 1.26 = 1.76 m:
// theta1 = atan(1.76/3.78) = 24.967086, theta2 = atan(2.76/3.78) = 36.135377;
// P = 2/90 x 3.78 x 11.168291 = 0.938136 at Jarquio's 1.981255 above the
// stem's base: the stem's Mu grows by 1.6 x 0.938136 x 1.981255 = 2.973900.
TEST(PracticeCheckSite, TheStripPressesOnTheStemFromItsBackFace) {
  const PracticeCheck plain = CheckWith({}, {});
  const PracticeCheck strip =
      CheckWith({}, {{"strip1_q", "2"}, {"strip1_b_m", "1"}, {"strip1_a_m", "0.5"}});
  const SteelRow* before = SteelOf(plain, SteelId::Stem);
  const SteelRow* after = SteelOf(strip, SteelId::Stem);
  ASSERT_TRUE(before != nullptr && after != nullptr);
  EXPECT_NEAR(after->Mu - before->Mu, 2.973900, kHandTolerance);
}

// A strip's q with no width is refused, naming the width; its width alone is no load.
TEST(PracticeCheckSite, AStripWithoutItsWidthIsRefused) {
  const PracticeCheck refused = CheckWith({}, {{"strip2_q", "2"}});
  EXPECT_EQ(refused.outcome, CheckOutcome::Data);
  EXPECT_NE(refused.notice.find(kCheckData[CheckDatumIndex("strip2_b_m")].words), std::string::npos)
      << refused.notice;
  EXPECT_EQ(CheckWith({}, {{"strip2_b_m", "2"}}).outcome, CheckOutcome::Complete);
}

// The saturated weight's default, mended: 2.0 t/m3, or gamma when larger.
TEST(PracticeCheckSite, TheSaturatedWeightDefaultsToTwoOrTheBackfillsWhenHeavier) {
  EXPECT_EQ(CheckWith({}, {{"hw", "1"}}).soil.gammaSat, 2.0);
  EXPECT_NEAR(CheckWith({{box::kUnitWeight, "2.1"}}, {{"hw", "1"}}).soil.gammaSat, 2.1, 1e-6);
}

// The bearing capacity's cells fill only when it is computed.
TEST(PracticeCheckSite, ComputedBearingHasNoEffectWithItsDefault) {
  const PracticeCheck given = CheckWith({}, {});
  EXPECT_TRUE(std::isnan(given.stability.qu));
  EXPECT_NEAR(given.stability.qmax, kQmax, kHandTolerance);
}

// The sheet derives what the check took: K0 and the thrust with it, Wood's
// increment (not Mononobe-Okabe's), a strip's and a line load's thrust, and
// the rows' qu and the soil's sliding resistance.
TEST(PracticeCheckSite, TheSheetDerivesTheSitesFigures) {
  const PracticeCheck check = CheckWith({}, {{"earth_pressure", "at_rest"},
                                             {"kh", "0.2"},
                                             {"strip1_q", "2"},
                                             {"strip1_b_m", "1"},
                                             {"line1_Q", "3"},
                                             {"line1_a_m", "2.1"},
                                             {"bearing", "computed"},
                                             {"sliding_resistance", "soil"}});
  std::string sheet;
  for (const DerivationPart& part : DeriveCheck(check, NumberFormat{})) {
    for (const DerivationLine& line : part.lines) sheet += line.formula + "\n";
  }
  for (const char* piece :
       {"K0 = (1 - sin(phi))(1 + sin(b)) = (1 - sin(35))(1 + sin(0)) = 0.426",
        "P = K0 gamma H'^2/2 = 0.426 x 1.7 x 4.2^2/2", "dP = kh gamma H'^2 = 0.2 x 1.7 x 4.2^2",
        "P = int_0^H' (2q/pi)(beta_s - sin(beta_s) cos(2 alpha)) dz",
        "m = a/H' = 2.1 / 4.2 = 0.5: P = int_0^H' 1.28 (Q/H') m^2 n/(m^2 + n^2)^2 dz"}) {
    EXPECT_NE(sheet.find(piece), std::string::npos) << piece << "\n" << sheet;
  }
  EXPECT_EQ(sheet.find("KAE"), std::string::npos) << sheet;
  const PracticeCheckRow* bearing = RowOf(check, PracticeCheckId::Bearing);
  ASSERT_NE(bearing, nullptr);
  EXPECT_NE(bearing->formula.find("qu = c Nc Fcd Fci + q Nq Fqd Fqi"), std::string::npos);
  const PracticeCheckRow* sliding = RowOf(check, PracticeCheckId::Sliding);
  ASSERT_NE(sliding, nullptr);
  EXPECT_NE(sliding->formula.find("FS = (V tan(k1 phi_f) + B k2 c_f + Pp)/H"), std::string::npos);
  const PracticeCheckRow* quake = RowOf(check, PracticeCheckId::SeismicOverturning);
  ASSERT_NE(quake, nullptr);
  EXPECT_NE(quake->note.find("Wood"), std::string::npos);
}

}  // namespace
