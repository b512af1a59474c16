#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "practice_check/practice_check.h"
#include "tests/practice_check_fixture.h"

namespace {

double SumOf(const PracticeCheck& check, LoadKind kind, double WallLoad::*part) {
  double sum = 0;
  for (const WallLoad& load : check.loads) {
    if (load.kind == kind) sum += load.*part;
  }
  return sum;
}

// The defaults' wall (B = 2.52, t = 0.42, Htot = H' = 4.2, gamma = 1.7,
// phi = 35, Ka = 0.270990, q = 0) with water 2 m above the underside and
// gamma_sat = 2.0 (gamma' = 1.0). Its stability by hand is in the seismic
// tests; here the drawing: the water's level, the earth's pressure with a
// kink there, Ka x 1.7 x 2.2 = 1.013497 at y = 2, and at the base Ka (1.7 x
// 2.2 + 1.0 x 2) = 1.555483; the water's own pressure from 0 at y = 2 to
// 1 x 2 = 2 t/m2 at the base.
TEST(PracticeCheckWater, TheDrawingShowsTheWaterAndTheKinkInThePressure) {
  const PracticeCheck check = CheckWith({}, {{"hw", "2"}, {"gamma_sat", "2"}});
  ASSERT_TRUE(check.outcome == CheckOutcome::Complete || check.outcome == CheckOutcome::Failed)
      << check.notice;
  EXPECT_NEAR(SumOf(check, LoadKind::Water, &WallLoad::H), 2.0, kHandTolerance);
  EXPECT_NEAR(SumOf(check, LoadKind::Uplift, &WallLoad::V), -2.52, kHandTolerance);
  EXPECT_DOUBLE_EQ(check.drawing.waterLevel, 2.0);
  ASSERT_EQ(check.drawing.earthPressure.size(), 3u);
  EXPECT_NEAR(check.drawing.earthPressure[0].pressure, 0, 1e-12);
  EXPECT_NEAR(check.drawing.earthPressure[1].at, 2.0, 1e-12);
  EXPECT_NEAR(check.drawing.earthPressure[1].pressure, 1.013497, kHandTolerance);
  EXPECT_NEAR(check.drawing.earthPressure[2].at, 0, 1e-12);
  EXPECT_NEAR(check.drawing.earthPressure[2].pressure, 1.555483, kHandTolerance);
  ASSERT_EQ(check.drawing.waterPressure.size(), 2u);
  EXPECT_NEAR(check.drawing.waterPressure[0].pressure, 0, 1e-12);
  EXPECT_NEAR(check.drawing.waterPressure[1].pressure, 2.0, kHandTolerance);
}

// Water below the footing's top (hw = 0.3 < t = 0.42): no soil below the
// water, gamma_sat its default 1.7 (gamma' = 0.7); the uplift alone changes
// the base: 1/2 x 0.3 x 2.52 = 0.378 at 1.68 (MO 0.63504), the water's
// thrust 0.045 at 0.1, Pa = Ka (14.994 - 1.0 x 0.09/2) = 4.051030 with its
// moment Ka (20.9916 - 1.0 x 0.027/6) = 5.687295.
//   sum V = 14.2884 - 0.378 = 13.9104; MR as on the defaults 22.310543
//   MO = 5.687295 + 0.0045 + 0.63504 = 6.326835; FS = 22.310543/6.326835 = 3.526335
//   sliding 0.6 x 13.9104 / 4.096030 = 2.037641; e = 1.26 - (22.310543 - 6.326835)/13.9104 =
//   0.110953
TEST(PracticeCheckWater, UpliftUnderTheFootingLowersTheWeightAndOverturns) {
  const PracticeCheck check = CheckWith({}, {{"hw", "0.3"}});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  const StabilityCase& s = check.stability;
  EXPECT_NEAR(s.sumV, 13.9104, kHandTolerance);
  EXPECT_NEAR(s.sumMR, 22.310543, kHandTolerance);
  EXPECT_NEAR(s.sumMO, 6.326835, kHandTolerance);
  EXPECT_NEAR(s.FSoverturning, 3.526335, kHandTolerance);
  EXPECT_NEAR(s.FSsliding, 2.037641, kHandTolerance);
  EXPECT_NEAR(s.e, 0.110953, kHandTolerance);
  // No water on the stem: its moment is the drained one, 1.6 Ka gamma hs^3/6 = 6.635084.
  EXPECT_NEAR(SteelOf(check, SteelId::Stem)->Mu, 6.635084, kHandTolerance);
}

// The stem under the water of the first case (hw = 2, gamma_sat = 2), the
// water 1.58 m above the footing's top, 2.2 m below the stem's top:
// 1.6 [Ka 1.7 x 3.78^3/6 + (Ka (1.0 - 1.7) + 1) x 1.58^3/6]
//   = 1.6 [4.146927 + 0.810307 x 0.657385] = 7.487378 (drained 6.635084).
// Its shear at d = 0.362 above the base (z = 3.418 below the top):
// 1.6 [Ka 1.7 x 3.418^2/2 + 0.810307 x 1.218^2/2]
//   = 1.6 [2.691017 + 0.601055] = 5.267315.
TEST(PracticeCheckWater, TheStemTakesTheWaterAsH) {
  const PracticeCheck check = CheckWith({}, {{"hw", "2"}, {"gamma_sat", "2"}});
  const SteelRow* stem = SteelOf(check, SteelId::Stem);
  ASSERT_NE(stem, nullptr);
  EXPECT_NEAR(stem->Mu, 7.487378, kHandTolerance);
  EXPECT_NEAR(stem->Vu, 5.267315, kHandTolerance);
}

// With water the backfill's cohesion is neglected whatever the option
// says: the tension crack's option then gives the figures of the neglected
// one, and the overturning row says so.
TEST(PracticeCheckWater, WaterNeglectsTheCohesion) {
  const PracticeCheck crack =
      CheckWith({}, {{"hw", "1.5"}, {"backfill_cohesion", "tension_crack"}});
  const PracticeCheck neglected = CheckWith({}, {{"hw", "1.5"}});
  ASSERT_TRUE(crack.outcome == CheckOutcome::Complete || crack.outcome == CheckOutcome::Failed)
      << crack.notice;
  EXPECT_TRUE(std::isnan(crack.crackDepth));
  EXPECT_DOUBLE_EQ(crack.stability.sumMO, neglected.stability.sumMO);
  EXPECT_DOUBLE_EQ(crack.stability.sumH, neglected.stability.sumH);
  const PracticeCheckRow* row = RowOf(crack, PracticeCheckId::Overturning);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->note.find("چسبندگی"), std::string::npos) << row->note;
  // Drained, the crack counts the cohesion and the note is absent.
  const PracticeCheck drained = CheckWith({}, {{"backfill_cohesion", "tension_crack"}});
  EXPECT_FALSE(std::isnan(drained.crackDepth));
  EXPECT_EQ(RowOf(drained, PracticeCheckId::Overturning)->note.find("چسبندگی"), std::string::npos);
  EXPECT_TRUE(std::isnan(drained.drawing.waterLevel));
}

// The new data's ranges, each just inside and just outside.
TEST(PracticeCheckWater, SeismicAndWaterDataOutsideTheirRangesAreRefused) {
  const struct {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> data;
    bool refused;
    const char* named;
  } cases[] = {
      {"kh 0.5", {{"kh", "0.5"}}, false, "kh"},
      {"kh above 0.5", {{"kh", "0.51"}}, true, "kh"},
      {"a negative kh", {{"kh", "-0.01"}}, true, "kh"},
      {"kv -0.3", {{"kh", "0.1"}, {"kv", "-0.3"}}, false, "kv"},
      {"kv above 0.3", {{"kv", "0.31"}}, true, "kv"},
      {"kv below -0.3", {{"kv", "-0.31"}}, true, "kv"},
      {"water to the top", {{"hw", "4.2"}}, false, "hw"},
      {"water above the top", {{"hw", "4.21"}}, true, "hw"},
      {"a negative water height", {{"hw", "-0.1"}}, true, "hw"},
      {"gamma_sat of water with water", {{"hw", "1"}, {"gamma_sat", "1"}}, false, "gamma_sat"},
      {"gamma_sat below water's with water",
       {{"hw", "1"}, {"gamma_sat", "0.99"}},
       true,
       "gamma_sat"},
      {"gamma_sat below 1 when drained", {{"gamma_sat", "0.5"}}, false, "gamma_sat"},
      {"no gamma_sat", {{"gamma_sat", "0"}}, true, "gamma_sat"},
      {"a seismic least factor below 1",
       {{"FS_sliding_seismic_min", "0.9"}},
       true,
       "FS_sliding_seismic_min"},
      {"an increase below 1", {{"qa_seismic_factor", "0.99"}}, true, "qa_seismic_factor"},
      {"kh that is no number", {{"kh", "0.1g"}}, true, "kh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckWith({}, c.data);
    if (c.refused) {
      EXPECT_EQ(check.outcome, CheckOutcome::Data);
      EXPECT_EQ(check.outcomeWord, "data");
      const std::string words(kCheckData[CheckDatumIndex(c.named)].words);
      EXPECT_NE(check.notice.find(words), std::string::npos) << check.notice;
    } else {
      EXPECT_NE(check.outcome, CheckOutcome::Data) << check.notice;
    }
  }
}

}  // namespace
