#include "design/unit_slips.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  const char* shortName;           // the warning's name in a results table
  friend void PrintTo(const Threshold& c, std::ostream* os) { *os << c.name; }
};

class UnitSlip : public testing::TestWithParam<Threshold> {};

TEST_P(UnitSlip, WarnsJustBeyondItsThresholdOnly) {
  const Threshold& threshold = GetParam();
  const auto warning = UnitSlipFor(threshold.box, threshold.warned, {});
  ASSERT_TRUE(warning.has_value());
  EXPECT_EQ(warning->box, threshold.box);
  EXPECT_EQ(warning->name, threshold.shortName);
  for (const char* quiet : threshold.quiet) {
    SCOPED_TRACE(quiet);
    EXPECT_FALSE(UnitSlipFor(threshold.box, quiet, {}).has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnitSlip,
    testing::Values(
        Threshold{
            "YieldStressInMegapascal", box::kYieldStress, "999.9", {"1000", "4000"}, "fy_low"},
        Threshold{"ConcreteStrengthInMegapascal",
                  box::kConcreteStrength,
                  "49.9",
                  {"50", "210"},
                  "fc_low"},
        Threshold{"UnitWeightInKilonewton", box::kUnitWeight, "3.01", {"3", "1.8"}, "gamma_high"},
        Threshold{"AllowablePressureInKilopascal",
                  box::kAllowablePressure,
                  "10.01",
                  {"10", "2"},
                  "qa_high"},
        Threshold{"CohesionInKilopascal", box::kCohesion, "5.01", {"5", "0.2"}, "c_high"},
        Threshold{"HeightInAnotherUnit", box::kHeight, "20.01", {"20", "3"}, "H_high"},
        Threshold{
            "FrictionAngleInRadians", box::kFrictionAngle, "0.61", {"0", "1", "35"}, "phi_low"},
        // An extra zero: 40000 gives a complete wall with a tenth of the steel.
        Threshold{
            "YieldStressWithAnExtraZero", box::kYieldStress, "7000.5", {"7000", "4200"}, "fy_high"},
        Threshold{"ConcreteStrengthWithAnExtraZero",
                  box::kConcreteStrength,
                  "700.1",
                  {"700", "350"},
                  "fc_high"},
        Threshold{
            "SurchargeInKilogramPerSquareMetre", box::kSurcharge, "50.01", {"50", "0"}, "q_high"},
        Threshold{"FrostDepthInCentimetres", box::kFrostDepth, "5.01", {"5", "1.2"}, "Df_high"},
        Threshold{"BaseFrictionWithoutItsDecimalMark",
                  box::kBaseFriction,
                  "1.01",
                  {"1", "0.6"},
                  "mu_high"},
        // A footing of a few centimetres; zero and below the run refuses.
        Threshold{"SizeFactorOfAFewCentimetres",
                  box::kSizeFactor,
                  "0.29",
                  {"0.3", "1", "0", "-0.1"},
                  "k_low"}),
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

// A box with a rule on each side warns once, by the side its number breaks.
TEST(UnitSlips, ABoxWithTwoRulesWarnsOnceByTheSideBroken) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.texts[box::kYieldStress] = "40000";    // 4000 with an extra zero
  boxes.texts[box::kConcreteStrength] = "21";  // MPa
  const std::vector<UnitSlipWarning> warnings = UnitSlipWarnings(boxes, {});
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].name, "fy_high");
  EXPECT_EQ(warnings[1].name, "fc_low");
  EXPECT_NE(warnings[0].text, UnitSlipFor(box::kYieldStress, "400", {})->text);
  EXPECT_EQ(warnings[0].text, UnitSlipFor(box::kYieldStress, "40000", {})->text);
  const std::vector<std::string_view> ruled = UnitSlipBoxes();
  EXPECT_EQ(std::count(ruled.begin(), ruled.end(), std::string_view(box::kYieldStress)), 1);
  EXPECT_EQ(ruled.size(), 11u);  // every design datum has a usual range
}

}  // namespace
