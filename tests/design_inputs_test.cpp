#include "design/design_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/messages.h"
#include "design/notices.h"
#include "tests/case_name.h"
#include "tests/recording_boxes.h"

namespace {

using namespace wall_text;

struct RangeCase {
  const char* name;
  const char* box;
  std::string text;
  std::string notice;  // empty: the value is in its range and read as typed

  friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicalRange : public testing::TestWithParam<RangeCase> {};

// Each input with the window's defaults around it, just inside and just
// outside where it makes physical sense.
TEST_P(PhysicalRange, RefusesOnlyValuesOutsideTheRange) {
  const RangeCase& c = GetParam();
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.texts[c.box] = c.text;
  const StageResult<DesignInputs> read = ReadDesignInputs(boxes, NumberFormat{});
  if (c.notice.empty()) {
    EXPECT_FALSE(read.Stopped()) << *read.stop;
  } else {
    ASSERT_TRUE(read.Stopped());
    EXPECT_EQ(*read.stop, c.notice);
  }
  EXPECT_TRUE(boxes.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PhysicalRange,
    testing::Values(
        RangeCase{"HeightJustAboveZero", "Text1", "0.01", ""},
        RangeCase{"HeightZero", "Text1", "0", notice::NotPositive(kHeightName)},
        RangeCase{"HeightNegativeZero", "Text1", "-0", notice::NotPositive(kHeightName)},
        // 1e-50 m is zero in single precision.
        RangeCase{"HeightBelowSinglePrecision", "Text1", "1e-50", notice::NotPositive(kHeightName)},
        // Beyond single precision on either side: the range is judged first,
        // so a height far below zero is "greater than zero", not "too large".
        RangeCase{"HeightFarBelowZero", "Text1", "-1e300", notice::NotPositive(kHeightName)},
        RangeCase{"HeightFarAboveSinglePrecision", "Text1", "1e300",
                  notice::OutOfRange(kHeightName)},
        RangeCase{"UnitWeightJustAboveZero", "Text2", "0.01", ""},
        RangeCase{"UnitWeightZero", "Text2", "0", notice::NotPositive(kUnitWeightName)},
        RangeCase{"UnitWeightNegative", "Text2", "-1.7", notice::NotPositive(kUnitWeightName)},
        RangeCase{"ConcreteStrengthJustAboveZero", "Text3", "0.1", ""},
        RangeCase{"ConcreteStrengthZero", "Text3", "0", notice::NotPositive(kConcreteStrengthName)},
        RangeCase{"YieldStressJustAboveZero", "Text4", "0.1", ""},
        RangeCase{"YieldStressNegative", "Text4", "-0.1", notice::NotPositive(kYieldStressName)},
        RangeCase{"AllowablePressureJustAboveZero", "Text5", "0.01", ""},
        RangeCase{"AllowablePressureZero", "Text5", "0",
                  notice::NotPositive(kAllowablePressureName)},
        RangeCase{"FrostDepthZero", "Text8", "0", ""},
        RangeCase{"FrostDepthNegativeZero", "Text8", "-0", ""},
        RangeCase{"FrostDepthJustBelowZero", "Text8", "-0.01", notice::Negative(kFrostDepthName)},
        RangeCase{"FrictionAngleZero", "Text9", "0", ""},
        RangeCase{"FrictionAngleJustBelowRight", "Text9", "89.99", ""},
        RangeCase{"FrictionAngleRight", "Text9", "90", notice::AngleOutOfRange(kFrictionAngleName)},
        // Nearer 90 than single precision can tell: it is 90.
        RangeCase{"FrictionAngleRoundingToRight", "Text9", "89.999999",
                  notice::AngleOutOfRange(kFrictionAngleName)},
        RangeCase{"FrictionAngleJustBelowZero", "Text9", "-0.1",
                  notice::AngleOutOfRange(kFrictionAngleName)},
        // Above 90 before it is too large to hold.
        RangeCase{"FrictionAngleFarAbove", "Text9", "1e300",
                  notice::AngleOutOfRange(kFrictionAngleName)},
        RangeCase{"BaseFrictionZero", "Text10", "0", ""},
        RangeCase{"BaseFrictionJustBelowZero", "Text10", "-0.01",
                  notice::Negative(kBaseFrictionName)},
        RangeCase{"SizeFactorJustAboveZero", "Text11", "0.01", ""},
        // Above the gate's 5 is still in range: the gate comes later.
        RangeCase{"SizeFactorAboveTheGate", "Text11", "6", ""},
        RangeCase{"SizeFactorZero", "Text11", "0", notice::NotPositive(kSizeFactorName)},
        RangeCase{"CohesionZero", "Text39", "0", ""},
        RangeCase{"CohesionJustBelowZero", "Text39", "-0.01", notice::Negative(kCohesionName)},
        RangeCase{"CohesionFarBelowZero", "Text39", "-1e300", notice::Negative(kCohesionName)},
        // The surcharge is not converted here at all.
        RangeCase{"SurchargeNotReadAsANumber", "Text7", "-1", ""}),
    CaseName<RangeCase>);

TEST(ReadDesignInputs, KeepsTheSingleValuesAndTheSurchargeText) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.texts["Text9"] = "89.99";
  boxes.texts["Text7"] = "1/5";
  const StageResult<DesignInputs> read = ReadDesignInputs(boxes, NumberFormat{});
  ASSERT_FALSE(read.Stopped());
  EXPECT_EQ(read.quantities.phi, 89.99f);
  EXPECT_EQ(read.quantities.Df, 1.2f);
  EXPECT_EQ(read.quantities.surchargeText, "1/5");
}

struct SurchargeCase {
  const char* name;
  std::string text;
  std::string notice;  // empty: read
  double value;

  friend void PrintTo(const SurchargeCase& c, std::ostream* os) { *os << c.name; }
};

class SurchargeRange : public testing::TestWithParam<SurchargeCase> {};

// In double precision: 0.1 is the double nearest to a tenth, not the float.
TEST_P(SurchargeRange, IsANumberNotBelowZero) {
  const SurchargeCase& c = GetParam();
  DesignInputs inputs;
  inputs.surchargeText = c.text;
  const StageResult<double> q = ReadSurcharge(inputs, NumberFormat{});
  if (c.notice.empty()) {
    ASSERT_FALSE(q.Stopped()) << *q.stop;
    EXPECT_EQ(q.quantities, c.value);
  } else {
    ASSERT_TRUE(q.Stopped());
    EXPECT_EQ(*q.stop, c.notice);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SurchargeRange,
    testing::Values(SurchargeCase{"Zero", "0", "", 0},
                    SurchargeCase{"ATenthInDoublePrecision", "0/1", "", 0.1},
                    SurchargeCase{"JustBelowZero", "-0.01", notice::Negative(kSurchargeName), 0},
                    SurchargeCase{"NotANumber", "q", notice::NotANumber(kSurchargeName), 0},
                    SurchargeCase{"ThousandsSeparator", "1,000",
                                  notice::ThousandsSeparator(kSurchargeName, NumberFormat{}), 0},
                    SurchargeCase{"TooLarge", "1e400", notice::OutOfRange(kSurchargeName), 0},
                    // Below zero before it is too large for double precision.
                    SurchargeCase{"FarBelowZero", "-1e400", notice::Negative(kSurchargeName), 0}),
    CaseName<SurchargeCase>);

// What the thousands notice says the format takes: its own mark first.
TEST(ThousandsSeparatorNotice, NamesTheInputAndTheDecimalMarksOfTheFormat) {
  const std::string point = notice::ThousandsSeparator(kYieldStressName, NumberFormat{"."});
  EXPECT_NE(point.find(std::string(kYieldStressName)), std::string::npos);
  EXPECT_NE(point.find("«.» یا «٫» یا «/»"), std::string::npos) << point;
  EXPECT_EQ(point.find("«,»"), std::string::npos);
  const std::string comma = notice::ThousandsSeparator(kYieldStressName, NumberFormat{","});
  EXPECT_NE(comma.find("«,» یا «٫» یا «/»"), std::string::npos) << comma;
  EXPECT_EQ(comma.find("«.»"), std::string::npos);
  const std::string momayyez = notice::ThousandsSeparator(kYieldStressName, NumberFormat{"٫"});
  EXPECT_NE(momayyez.find("«٫» یا «.» یا «/»"), std::string::npos) << momayyez;
}

}  // namespace
