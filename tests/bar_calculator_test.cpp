#include "bars/bar_calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/messages.h"
#include "design/notices.h"
#include "tests/case_name.h"
#include "tests/recording_boxes.h"

namespace {

using BoxText = std::pair<std::string, std::string>;

std::string Arrangement(const char* diameter, const char* spacing) {
  return std::string("T") + diameter + " @" + spacing + "cm  C/C";
}
std::string TopLength(const char* cm) {
  return std::string(cm) + "   cm   " + std::string(wall_text::kTopLengthWords);
}
std::string BottomLength(const char* cm) {
  return std::string(cm) + "   cm   " + std::string(wall_text::kBottomLengthWords);
}

RecordingBoxes Calculate(int index, std::vector<BoxText> changes = {},
                         const NumberFormat& format = NumberFormat{}) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.selectedIndex = index;
  for (const auto& [box, text] : changes) boxes.texts[box] = text;
  RunBarCalculator(boxes, format);
  return boxes;
}

struct Bar {
  const char* name;
  int index;
  const char* diameter;  // mm
  const char* spacing;   // cm
  const char* top;       // development length of top bars, cm
  const char* bottom;    // of bottom bars, cm

  friend void PrintTo(const Bar& c, std::ostream* os) { *os << c.name; }
};

class BarTable : public testing::TestWithParam<Bar> {};

// fc 210, fy 4000, As 5 cm2/m. The least length 0.00798 fy = 31.92 cm governs
// up to 12 mm; from 14 mm up the formula does.
TEST_P(BarTable, WritesSpacingThenBothLengths) {
  const Bar& bar = GetParam();
  const RecordingBoxes boxes = Calculate(bar.index);
  const std::vector<BoxText> expected = {{"Text23", ""},
                                         {"Text23", Arrangement(bar.diameter, bar.spacing)},
                                         {"Text14", TopLength(bar.top)},
                                         {"Text13", BottomLength(bar.bottom)}};
  EXPECT_EQ(boxes.writes, expected);
}

INSTANTIATE_TEST_SUITE_P(Diameters, BarTable,
                         testing::Values(Bar{"D8", 0, "8", "10", "31.92", "22.8"},
                                         // 15.7 cm exactly: never rounded up.
                                         Bar{"D10", 1, "10", "15", "31.92", "22.8"},
                                         Bar{"D12", 2, "12", "22", "31.92", "22.8"},
                                         Bar{"D14", 3, "14", "30", "35.67", "25.48"},
                                         Bar{"D20", 6, "20", "62", "72.8", "52"},
                                         Bar{"D25", 8, "25", "98", "113.76", "81.26"},
                                         Bar{"D40", 15, "40", "251", "291.22", "208.01"}),
                         CaseName<Bar>);

TEST(BarCalculator, TenBarsPerMetreGiveExactlyTenCentimetres) {
  EXPECT_EQ(Calculate(1, {{"Text24", "7.85"}}).Text("Text23"), Arrangement("10", "10"));
  EXPECT_EQ(Calculate(1, {{"Text24", "7,85"}}, NumberFormat{","}).Text("Text23"),
            Arrangement("10", "10"));
}

TEST(BarCalculator, TheDevelopmentFactorIsOneUlpBelowPointZeroEightFour) {
  EXPECT_EQ(0.06 * 1.4, 0.08399999999999999);
  EXPECT_LT(0.08399999999999999, 0.084);
}

TEST(BarCalculator, StrengthsChangeOnlyTheLengthsAndAreaOnlyTheSpacing) {
  const RecordingBoxes base = Calculate(6);
  const RecordingBoxes stronger = Calculate(6, {{"Text3", "300"}, {"Text4", "3000"}});
  EXPECT_EQ(stronger.Text("Text23"), base.Text("Text23"));
  EXPECT_NE(stronger.Text("Text14"), base.Text("Text14"));
  EXPECT_NE(stronger.Text("Text13"), base.Text("Text13"));
  const RecordingBoxes moreSteel = Calculate(6, {{"Text24", "10"}});
  EXPECT_NE(moreSteel.Text("Text23"), base.Text("Text23"));
  EXPECT_EQ(moreSteel.Text("Text14"), base.Text("Text14"));
  EXPECT_EQ(moreSteel.Text("Text13"), base.Text("Text13"));
}

TEST(BarCalculator, NegativeAreaGivesTheFloorOfANegativeSpacing) {
  EXPECT_EQ(Calculate(6, {{"Text24", "-5"}}).Text("Text23"), Arrangement("20", "-63"));
}

struct MissingData {
  const char* name;
  int index;
  std::vector<BoxText> changes;
  std::vector<BoxText> writes;

  friend void PrintTo(const MissingData& c, std::ostream* os) { *os << c.name; }
};

class BarCalculatorMissing : public testing::TestWithParam<MissingData> {};

// The calculator's own boxes say what is missing, and no figure of the bad
// data (or left over from another bar) remains in them.
TEST_P(BarCalculatorMissing, SaysWhatIsMissingInItsOwnBoxes) {
  const MissingData& missing = GetParam();
  const RecordingBoxes boxes = Calculate(missing.index, missing.changes);
  EXPECT_EQ(boxes.writes, missing.writes);
}

std::vector<BoxText> ArrangementNotice(std::string_view text) {
  return {{"Text23", ""}, {"Text23", std::string(text)}, {"Text14", ""}, {"Text13", ""}};
}
std::vector<BoxText> LengthNotice(std::string_view text) {
  return {{"Text23", ""},
          {"Text23", Arrangement("20", "62")},
          {"Text14", std::string(text)},
          {"Text13", ""}};
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BarCalculatorMissing,
    testing::Values(MissingData{"NoDiameterChosen", -1, {}, ArrangementNotice(notice::kNoDiameter)},
                    MissingData{"AreaNotANumber",
                                6,
                                {{"Text24", "five"}},
                                ArrangementNotice(notice::NotANumber(notice::kRequiredAreaName))},
                    MissingData{"AreaEmpty",
                                6,
                                {{"Text24", ""}},
                                ArrangementNotice(notice::NotANumber(notice::kRequiredAreaName))},
                    MissingData{
                        "AreaZero", 6, {{"Text24", "0"}}, ArrangementNotice(notice::kZeroArea)},
                    MissingData{"AreaTooSmallForASpacing",
                                6,
                                {{"Text24", "1e-320"}},
                                ArrangementNotice(notice::kBarOutOfRange)},
                    MissingData{"ConcreteStrengthNotANumber",
                                6,
                                {{"Text3", "F'c"}},
                                LengthNotice(notice::NotANumber(wall_text::kConcreteStrengthName))},
                    MissingData{"ConcreteStrengthZero",
                                6,
                                {{"Text3", "0"}},
                                LengthNotice(notice::kConcreteStrengthNotPositive)},
                    MissingData{"ConcreteStrengthNegative",
                                6,
                                {{"Text3", "-210"}},
                                LengthNotice(notice::kConcreteStrengthNotPositive)},
                    MissingData{"YieldStressNotANumber",
                                6,
                                {{"Text4", ""}},
                                LengthNotice(notice::NotANumber(wall_text::kYieldStressName))},
                    MissingData{"LengthOverflows",
                                6,
                                {{"Text3", "1e-300"}, {"Text4", "1e300"}},
                                LengthNotice(notice::kBarOutOfRange)}),
    CaseName<MissingData>);

}  // namespace
