#include "design/unit_slips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/box_names.h"
#include "design/messages.h"
#include "tests/case_name.h"
#include "tests/recording_boxes.h"

namespace {

struct Threshold {
  const char* name;
  const char* box;
  const char* warned;              // just beyond the threshold
  std::vector<const char*> quiet;  // the threshold itself and just inside
  friend void PrintTo(const Threshold& c, std::ostream* os) { *os << c.name; }
};

class UnitSlip : public testing::TestWithParam<Threshold> {};

TEST_P(UnitSlip, WarnsJustBeyondItsThresholdOnly) {
  const Threshold& threshold = GetParam();
  const auto warning = UnitSlipFor(threshold.box, threshold.warned, {});
  ASSERT_TRUE(warning.has_value());
  EXPECT_EQ(warning->box, threshold.box);
  for (const char* quiet : threshold.quiet) {
    SCOPED_TRACE(quiet);
    EXPECT_FALSE(UnitSlipFor(threshold.box, quiet, {}).has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnitSlip,
    testing::Values(
        Threshold{"YieldStressInMegapascal", box::kYieldStress, "999.9", {"1000", "4000"}},
        Threshold{"ConcreteStrengthInMegapascal", box::kConcreteStrength, "49.9", {"50", "210"}},
        Threshold{"UnitWeightInKilonewton", box::kUnitWeight, "3.01", {"3", "1.8"}},
        Threshold{"AllowablePressureInKilopascal", box::kAllowablePressure, "10.01", {"10", "2"}},
        Threshold{"CohesionInKilopascal", box::kCohesion, "5.01", {"5", "0.2"}},
        Threshold{"HeightInAnotherUnit", box::kHeight, "20.01", {"20", "3"}},
        Threshold{"FrictionAngleInRadians", box::kFrictionAngle, "0.61", {"0", "1", "35"}}),
    CaseName<Threshold>);

TEST(UnitSlips, NamesTheBoxAndTheUnitTakenAndIgnoresTextsThatAreNoNumber) {
  const auto warning = UnitSlipFor(box::kYieldStress, "400", {});
  ASSERT_TRUE(warning.has_value());
  EXPECT_NE(warning->text.find(wall_text::kYieldStressName), std::string::npos);
  EXPECT_NE(warning->text.find("کیلوگرم بر سانتی‌متر مربع"),
            std::string::npos);
  EXPECT_FALSE(UnitSlipFor(box::kYieldStress, "abc", {}).has_value());
  EXPECT_FALSE(UnitSlipFor(box::kMessageLine, "1", {}).has_value());
  // Read in the user's format, as the run reads it.
  EXPECT_TRUE(UnitSlipFor(box::kFrictionAngle, "0,6", {","}).has_value());
}

TEST(UnitSlips, TheDefaultsWarnOfNothingAndSlipsComeInTableOrder) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  EXPECT_TRUE(UnitSlipWarnings(boxes, {}).empty());
  boxes.texts[box::kHeight] = "3000";      // mm
  boxes.texts[box::kYieldStress] = "400";  // MPa
  const std::vector<UnitSlipWarning> warnings = UnitSlipWarnings(boxes, {});
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].box, box::kYieldStress);
  EXPECT_EQ(warnings[1].box, box::kHeight);
  EXPECT_TRUE(boxes.writes.empty());  // warn, never block or write
}

}  // namespace
