#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "practice_check/practice_check.h"
#include "tests/practice_check_fixture.h"

namespace {

// Water below the footing's top (hw = 0.3 < t = 0.42): no soil below the
// water, gamma_sat its default 2.0 (gamma' = 1.0; 2 t/m3 as gamma = 1.7 is
// less); the uplift alone changes the base: 1/2 x 0.3 x 2.52 = 0.378 at 1.68
// (MO 0.63504), the water's thrust 0.045 at 0.1, Pa = Ka (14.994 - 0.7 x
// 0.09/2) = 4.054689 with its moment Ka (20.9916 - 0.7 x 0.027/6) = 5.687661.
//   sum V = 14.2884 - 0.378 = 13.9104; MR as on the defaults 22.310543
//   MO = 5.687661 + 0.0045 + 0.63504 = 6.327201; FS = 22.310543/6.327201 = 3.526131
//   sliding 0.6 x 13.9104 / 4.099689 = 2.035823; e = 1.26 - (22.310543 - 6.327201)/13.9104 =
//   0.110979
TEST(PracticeCheckWater, UpliftUnderTheFootingLowersTheWeightAndOverturns) {
  const PracticeCheck check = CheckWith({}, {{"hw", "0.3"}});
  ASSERT_EQ(check.outcome, CheckOutcome::Complete) << check.notice;
  const StabilityCase& s = check.stability;
  EXPECT_NEAR(s.sumV, 13.9104, kHandTolerance);
  EXPECT_NEAR(s.sumMR, 22.310543, kHandTolerance);
  EXPECT_NEAR(s.sumMO, 6.327201, kHandTolerance);
  EXPECT_NEAR(s.FSoverturning, 3.526131, kHandTolerance);
  EXPECT_NEAR(s.FSsliding, 2.035823, kHandTolerance);
  EXPECT_NEAR(s.e, 0.110979, kHandTolerance);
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

// The new data's edges that the refusal table leaves out: water up to the
// wall's top as typed (Htot = 4.2 is held as 4.1999998), a saturated weight
// equal to the water's, a kh that is no number, a seismic least factor below 1.
TEST(PracticeCheckWater, TheEdgesOfTheWaterAndEarthquakeData) {
  const struct {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> data;
    bool refused;
    const char* named;
  } cases[] = {
      {"water to the top", {{"hw", "4.2"}}, false, "hw"},
      {"water just above the top", {{"hw", "4.2001"}}, true, "hw"},
      {"gamma_sat of water with water", {{"hw", "1"}, {"gamma_sat", "1"}}, false, "gamma_sat"},
      {"kh that is no number", {{"kh", "0.1g"}}, true, "kh"},
      {"a seismic least factor below 1",
       {{"FS_sliding_seismic_min", "0.99"}},
       true,
       "FS_sliding_seismic_min"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeCheck check = CheckWith({}, c.data);
    if (c.refused) {
      EXPECT_EQ(check.outcome, CheckOutcome::Data);
      const std::string words(kCheckData[CheckDatumIndex(c.named)].words);
      EXPECT_NE(check.notice.find(words), std::string::npos) << check.notice;
    } else {
      EXPECT_NE(check.outcome, CheckOutcome::Data) << check.notice;
    }
  }
}

}  // namespace
