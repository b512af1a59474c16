#include <gtest/gtest.h>

#include <cmath>

#include "design/box_names.h"
#include "tests/practice_check_fixture.h"

namespace {

// The window's defaults: H = 3, Df = 1.2 (Htot = 4.2), gamma = 1.7, phi = 35,
// c = 0.2 (neglected), q = 0, qa = 2.4, mu = 0.6, k = 1. The run gives
// t = 0.42 and B = 0.6 Htot = 2.52; the method's wall: toe = B/2 - t = 0.84,
// stem 0.30 at its top and 0.42 at its base, heel = 2.52 - 0.84 - 0.42 =
// 1.26, hs = 4.2 - 0.42 = 3.78, Lb = 2.52 - 0.84 - 0.30 = 1.38.
//
// Ka = tan2(45 - 35/2) = tan2(27.5) = 0.520567^2 = 0.270990.
// Weights (t/m) at x from the toe (m), moments (t.m/m):
//   stem upright   0.30 x 3.78 x 2.4        = 2.7216  at 0.84 + 0.15  = 0.99  -> 2.694384
//   stem sloping   0.12 x 3.78 / 2 x 2.4    = 0.54432 at 1.14 + 0.04  = 1.18  -> 0.642298
//   footing        2.52 x 0.42 x 2.4        = 2.54016 at 1.26                -> 3.200602
//   soil on heel   1.26 x 3.78 x 1.7        = 8.09676 at 1.26 + 0.63  = 1.89  -> 15.302876
//   soil on back   0.12 x 3.78 / 2 x 1.7    = 0.38556 at 1.14 + 0.08  = 1.22  -> 0.470383
//   sum V = 14.2884, MR = 22.310543
// Pa = 1/2 x 0.270990 x 1.7 x 4.2^2 = 4.063225 at 4.2/3 = 1.4: MO = 5.688515.
// FS overturning = 22.310543 / 5.688515 = 3.922033
// FS sliding = 0.6 x 14.2884 / 4.063225 = 2.109910
// e = 1.26 - (22.310543 - 5.688515)/14.2884 = 1.26 - 1.163323 = 0.096677 <= 0.42
// qmax = 14.2884/2.52 x (1 + 6 x 0.096677/2.52) = 5.67 x 1.230183 = 6.975136 t/m2
// qmin = 5.67 x 0.769817 = 4.364864 t/m2
TEST(PracticeCheckStability, TheMethodsWallOnTheDefaultsByHand) {
  const PracticeCheck check = CheckWith({});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  EXPECT_NEAR(check.wall.B, 2.52, kHandTolerance);
  EXPECT_NEAR(check.wall.t, 0.42, kHandTolerance);
  EXPECT_NEAR(check.wall.toe, 0.84, kHandTolerance);
  EXPECT_EQ(check.wall.stemTop, 0.3);
  EXPECT_NEAR(check.wall.stemBase, 0.42, kHandTolerance);
  EXPECT_NEAR(check.wall.heel, 1.26, kHandTolerance);
  EXPECT_FALSE(check.wall.HasKey());
  EXPECT_NEAR(check.Ka, 0.270990, 1e-6);
  const StabilityCase& s = check.stability;
  EXPECT_NEAR(s.sumV, 14.2884, kHandTolerance);
  EXPECT_NEAR(s.sumMR, 22.310543, kHandTolerance);
  EXPECT_NEAR(s.sumH, 4.063225, kHandTolerance);
  EXPECT_NEAR(s.sumMO, 5.688515, kHandTolerance);
  EXPECT_NEAR(s.FSoverturning, 3.922033, kHandTolerance);
  EXPECT_NEAR(s.FSsliding, 2.109910, kHandTolerance);
  EXPECT_NEAR(s.e, 0.096677, kHandTolerance);
  EXPECT_NEAR(s.qmax, 6.975136, kHandTolerance);
  EXPECT_NEAR(s.qmin, 4.364864, kHandTolerance);
  // No surcharge: both cases alike.
  EXPECT_DOUBLE_EQ(s.qmaxWith, s.qmaxWithout);
}

// The defaults' data on a wall the engineer sets: B = 300, t = 50, toe =
// 90, stem 30 / 50 cm. heel = 3.0 - 0.9 - 0.5 = 1.6, hs = 3.7, Lb = 1.8.
//   stem upright 0.3 x 3.7 x 2.4      = 2.664  at 1.05      -> 2.7972
//   stem sloping 0.2 x 3.7/2 x 2.4    = 0.888  at 1.2 + 0.2/3 = 1.266667 -> 1.1248
//   footing      3.0 x 0.5 x 2.4      = 3.6    at 1.5       -> 5.4
//   soil on heel 1.6 x 3.7 x 1.7      = 10.064 at 1.4 + 0.8 = 2.2 -> 22.1408
//   soil on back 0.2 x 3.7/2 x 1.7    = 0.629  at 1.2 + 0.4/3 = 1.333333 -> 0.838667
//   sum V = 17.845, MR = 32.301467; Pa and MO as on the defaults (H' = 4.2).
// FS overturning = 32.301467 / 5.688515 = 5.678366; sliding 0.6 x 17.845 / 4.063225 = 2.635099
// e = 1.5 - (32.301467 - 5.688515)/17.845 = 0.008661
// qmax = 17.845/3 x (1 + 6 x 0.008661/3) = 6.051365, qmin = 5.845301
TEST(PracticeCheckStability, AWallWhoseDimensionsTheEngineerSetsByHand) {
  const PracticeCheck check = CheckWith({}, {{"B_check_cm", "300"},
                                             {"t_check_cm", "50"},
                                             {"toe_check_cm", "90"},
                                             {"stem_base_cm", "50"}});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  EXPECT_DOUBLE_EQ(check.wall.heel, 3.0 - 0.9 - 0.5);
  const StabilityCase& s = check.stability;
  EXPECT_NEAR(s.sumV, 17.845, kHandTolerance);
  EXPECT_NEAR(s.sumMR, 32.301467, kHandTolerance);
  EXPECT_NEAR(s.FSoverturning, 5.678366, kHandTolerance);
  EXPECT_NEAR(s.FSsliding, 2.635099, kHandTolerance);
  EXPECT_NEAR(s.e, 0.008661, kHandTolerance);
  EXPECT_NEAR(s.qmax, 6.051365, kHandTolerance);
  EXPECT_NEAR(s.qmin, 5.845301, kHandTolerance);
}

// A backfill sloping at 15 degrees on the default wall:
// Ka = cos15 (cos15 - sqrt(cos2 15 - cos2 35)) / (cos15 + sqrt(...))
//    = 0.965926 (0.965926 - sqrt(0.933013 - 0.671010)) / (0.965926 + 0.511862) = 0.296790
// H' = 4.2 + 1.38 tan15 = 4.2 + 0.369770 = 4.569770
// wedge = 1.7 x 1.38^2 x 0.267949 / 2 = 0.433740 at 1.14 + 2 x 1.38/3 = 2.06
// Pa = 1/2 x 0.296790 x 1.7 x 4.569770^2 = 5.268128 at H'/3 = 1.523257:
//   horizontal 5.268128 cos15 = 5.088620, vertical 5.268128 sin15 = 1.363492 at x = B = 2.52
// sum V = 14.2884 + 0.433740 + 1.363492 = 16.085632
// MR = 22.310543 + 0.893505 + 1.363492 x 2.52 = 26.640047; MO = 5.088620 x 1.523257 = 7.751275
// FS overturning 3.436860, sliding 0.6 x 16.085632 / 5.088620 = 1.896659
// e = 1.26 - (26.640047 - 7.751275)/16.085632 = 0.085736
TEST(PracticeCheckStability, ASlopingBackfillByHand) {
  const PracticeCheck check = CheckWith({}, {{"beta", "15"}});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  EXPECT_NEAR(check.Ka, 0.296790, 1e-6);
  EXPECT_NEAR(check.Hvirtual, 4.569770, kHandTolerance);
  const StabilityCase& s = check.stability;
  EXPECT_NEAR(s.sumV, 16.085632, kHandTolerance);
  EXPECT_NEAR(s.sumH, 5.088620, kHandTolerance);
  EXPECT_NEAR(s.sumMR, 26.640047, kHandTolerance);
  EXPECT_NEAR(s.sumMO, 7.751275, kHandTolerance);
  EXPECT_NEAR(s.FSoverturning, 3.436860, kHandTolerance);
  EXPECT_NEAR(s.FSsliding, 1.896659, kHandTolerance);
  EXPECT_NEAR(s.e, 0.085736, kHandTolerance);
}

// The tension crack on the default wall (Ka = 0.270990, sqrt Ka = 0.520567).
struct CrackCase {
  const char* name;
  const char* cohesion;   // kg/cm2 (Text39)
  const char* surcharge;  // t/m2 (Text7)
  double z0;              // m
  double sumH;            // t/m; 0: no thrust
  double sumMO;
  double e;
};

TEST(PracticeCheckStability, TheTensionCrackOpenClosedAndDeeperThanTheWall) {
  const CrackCase cases[] = {
      // c = 2 t/m2, q = 0: z0 = 2 x 2 / 0.520567 / 1.7 = 4.519958 > H' = 4.2: no
      // thrust at all; both factors pass with no value; e = 1.26 - 22.310543/14.2884 = -0.301444.
      {"deeper than the wall", "0.2", "0", 4.519958, 0, 0, -0.301444},
      // c = 0.5 t/m2, q = 0: z0 = 1/0.520567/1.7 = 1.129989; sigma(4.2) = 0.270990 x
      // 1.7 x 4.2 - 1 x 0.520567 = 1.414303; P = 1.414303/2 x (4.2 - 1.129989) = 2.170961
      // at (4.2 - 1.129989)/3 = 1.023337: MO = 2.221624; e = 1.26 - (22.310543 -
      // 2.221624)/14.2884 = -0.145960.
      {"open", "0.05", "0", 1.129989, 2.170961, 2.221624, -0.145960},
      // c = 0.5, q = 2: 2c/sqrt(Ka) = 1.921 < q, so z0 = 0 (the crack closes);
      // sigma(0) = 0.541980 - 0.520567 = 0.021413, sigma(4.2) = 0.270990 x (7.14 + 2)
      // - 0.520567 = 1.956283; P = (0.021413 + 1.956283)/2 x 4.2 = 4.153160 at 4.2 x
      // (1.956283 + 0.042826)/(3 x 1.977696) = 1.415158: MO = 5.877378. With the
      // surcharge's weight 2 x 1.38 = 2.76 at 1.83: e = 1.26 - (22.310543 + 5.0508 -
      // 5.877378)/17.0484 = -0.000175; without it 1.26 - (22.310543 - 5.877378)/14.2884
      // = 0.109895, the larger.
      {"closed", "0.05", "2", 0, 4.153160, 5.877378, 0.109895},
  };
  for (const CrackCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check =
        CheckWith({{box::kCohesion, c.cohesion}, {box::kSurcharge, c.surcharge}},
                  {{"backfill_cohesion", "tension_crack"}});
    ASSERT_NE(check.outcome, CheckOutcome::Data) << check.notice;
    EXPECT_NEAR(check.crackDepth, c.z0, kHandTolerance);
    const StabilityCase& s = check.stability;
    EXPECT_NEAR(s.sumH, c.sumH, kHandTolerance);
    EXPECT_NEAR(s.sumMO, c.sumMO, kHandTolerance);
    EXPECT_NEAR(s.e, c.e, kHandTolerance);
    if (c.sumH == 0) {
      EXPECT_TRUE(std::isnan(s.FSoverturning));
      EXPECT_TRUE(std::isnan(s.FSsliding));
      EXPECT_EQ(RowOf(check, PracticeCheckId::Overturning)->verdict, PracticeVerdict::Passed);
      EXPECT_EQ(RowOf(check, PracticeCheckId::Sliding)->verdict, PracticeVerdict::Passed);
    }
  }
}

// The method's key (mu = 0.2: the run asks for a key of 27 cm) with the
// passive resistance in front of it counted: Kp = tan2(45 + 35/2) = 3.690172,
// Pp = 1/2 x 3.690172 x 1.7 x 0.27^2 = 0.228662. The key weighs 0.27 x 0.27 x
// 2.4 = 0.17496 at 0.84 + 0.135 = 0.975: sum V = 14.2884 + 0.17496 = 14.46336.
// FS sliding = (0.2 x 14.46336 + 0.228662)/4.063225 = 0.768191 < 1.5.
TEST(PracticeCheckStability, PassiveResistanceInFrontOfTheMethodsKey) {
  const PracticeCheck check = CheckWith({{box::kBaseFriction, "0.2"}}, {{"passive", "counted"}});
  ASSERT_TRUE(check.wall.HasKey());
  EXPECT_NEAR(check.wall.keyDepth, 0.27, 1e-12);
  EXPECT_NEAR(check.wall.keyWidth, 0.27, 1e-12);
  EXPECT_NEAR(check.Kp, 3.690172, 1e-6);
  const StabilityCase& s = check.stability;
  EXPECT_NEAR(s.passive, 0.228662, 1e-6);
  EXPECT_NEAR(s.sumV, 14.46336, kHandTolerance);
  EXPECT_NEAR(s.FSsliding, 0.768191, kHandTolerance);
  EXPECT_EQ(check.outcome, CheckOutcome::Failed);
  EXPECT_EQ(check.outcomeWord, "sliding");
  // Neglected, the same key only weighs: FS = 0.2 x 14.46336 / 4.063225 = 0.711919.
  const PracticeCheck neglected = CheckWith({{box::kBaseFriction, "0.2"}});
  EXPECT_EQ(neglected.stability.passive, 0);
  EXPECT_NEAR(neglected.stability.FSsliding, 0.711919, kHandTolerance);
}

// Each stability check at its limit. On the defaults FS overturning =
// 3.922033, FS sliding = 2.109910, qmax = 6.975136 t/m2 = 0.697514 kg/cm2.
TEST(PracticeCheckStability, EachCheckJustPassesAndJustFails) {
  const VerdictCase cases[] = {
      {"overturning passes",
       {},
       {{"FS_overturning_min", "3.922"}},
       PracticeCheckId::Overturning,
       PracticeVerdict::Passed},
      {"overturning fails",
       {},
       {{"FS_overturning_min", "3.9221"}},
       PracticeCheckId::Overturning,
       PracticeVerdict::Failed},
      {"sliding passes",
       {},
       {{"FS_sliding_min", "2.1099"}},
       PracticeCheckId::Sliding,
       PracticeVerdict::Passed},
      {"sliding fails",
       {},
       {{"FS_sliding_min", "2.11"}},
       PracticeCheckId::Sliding,
       PracticeVerdict::Failed},
      {"bearing passes",
       {{box::kAllowablePressure, "0.6976"}},
       {},
       PracticeCheckId::Bearing,
       PracticeVerdict::Passed},
      {"bearing fails",
       {{box::kAllowablePressure, "0.6975"}},
       {},
       PracticeCheckId::Bearing,
       PracticeVerdict::Failed},
      // The default wall (toe 0.84, stem 0.30 / 0.42, t = 0.42) on a narrower footing.
      // Stem 2.7216 at 0.99 and 0.54432 at 1.18, soil on the back 0.38556 at 1.22
      // (together 3.806958 t.m/m). B = 1.851: heel = 1.851 - 0.84 - 0.42 = 0.591,
      // footing 1.851 x 0.42 x 2.4 = 1.865808 at 0.9255, soil on the heel 0.591 x 3.78
      // x 1.7 = 3.797766 at 1.26 + 0.2955 = 1.5555: V = 9.315054, MR = 11.441295;
      // e = 0.9255 - (11.441295 - 5.688515)/9.315054 = 0.307921 <= 1.851/6 = 0.3085.
      {"middle third passes",
       {},
       {{"B_check_cm", "185.1"}},
       PracticeCheckId::MiddleThird,
       PracticeVerdict::Passed},
      // B = 1.849: heel 0.589, footing 1.863792 at 0.9245, soil 3.784914 at 1.5545:
      // V = 9.300186, MR = 11.413789; e = 0.9245 - (11.413789 - 5.688515)/9.300186 =
      // 0.308891 > 1.849/6 = 0.308167.
      {"middle third fails",
       {},
       {{"B_check_cm", "184.9"}},
       PracticeCheckId::MiddleThird,
       PracticeVerdict::Failed},
  };
  ExpectVerdicts(cases);
}

}  // namespace
