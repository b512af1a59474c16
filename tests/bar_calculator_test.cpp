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
                                         // 62.8, 98.125 and 251.2 cm by the area alone:
                                         // the largest spacing, 45 cm, governs; the
                                         // lengths stay those of the bar.
                                         Bar{"D20", 6, "20", "45", "72.8", "52"},
                                         Bar{"D25", 8, "25", "45", "113.76", "81.26"},
                                         Bar{"D40", 15, "40", "45", "291.22", "208.01"}),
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

// Bars must keep a clear gap: the spacing in cm times 10 must exceed the
// diameter in mm. 30 cm2/m of 8 mm bars is a spacing of 1 cm, 10 mm > 8 mm.
TEST(BarCalculator, ASpacingJustAboveTheDiameterIsShown) {
  EXPECT_EQ(Calculate(0, {{"Text24", "30"}}).Text("Text23"), Arrangement("8", "1"));
  // 250 cm2/m of 40 mm bars: 5.024 cm, 50 mm > 40 mm.
  EXPECT_EQ(Calculate(15, {{"Text24", "250"}}).Text("Text23"), Arrangement("40", "5"));
}

struct Spacing {
  const char* name;
  int index;
  const char* area;        // cm2/m
  const char* diameter;    // mm
  const char* shown;       // cm, in Text23
  double fromArea;         // cm, the area's own spacing the record keeps
  bool capped;             // whether the largest spacing governs
  const char* noteNumber;  // the area's spacing as the note writes it; "" for no note

  friend void PrintTo(const Spacing& c, std::ostream* os) { *os << c.name; }
};

class SpacingCap : public testing::TestWithParam<Spacing> {};

// Bars further apart than 45 cm (18 in, ACI 318-19 7.7.2.3 and 11.7.2.1)
// are no reinforcement: the spacing shown is at most 45 cm, and the record
// keeps what the area alone would allow, for the note that says so.
TEST_P(SpacingCap, ShowsAtMostTheLargestSpacing) {
  const Spacing& c = GetParam();
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.selectedIndex = c.index;
  boxes.texts["Text24"] = c.area;
  const BarRecord record = CalculateBars(boxes, NumberFormat{});
  EXPECT_EQ(boxes.Text("Text23"), Arrangement(c.diameter, c.shown));
  EXPECT_EQ(record.sFromArea, c.fromArea);
  EXPECT_EQ(record.SpacingCapped(), c.capped);
  const std::string note = SpacingNote(record, NumberFormat{});
  if (*c.noteNumber == 0) {
    EXPECT_EQ(note, "");
  } else {
    EXPECT_NE(note.find(" 45 "), std::string::npos) << note;
    EXPECT_NE(note.find(std::string(" ") + c.noteNumber + " "), std::string::npos) << note;
    EXPECT_NE(note.find("7.7.2.3"), std::string::npos) << note;
    EXPECT_NE(note.find("11.7.2.1"), std::string::npos) << note;
  }
}

// Ab of 10 mm = 3.14 x 100 / 400 = 0.785 cm2, of 16 mm 2.0096 cm2.
INSTANTIATE_TEST_SUITE_P(Areas, SpacingCap,
                         testing::Values(
                             // 78.5 / 1.74 = 45.11: floored to 45, the area's own and the largest.
                             Spacing{"AtTheLargestSpacing", 1, "1.74", "10", "45", 45, false, ""},
                             // 78.5 / 1.7 = 46.18: 46 by the area, 45 shown.
                             Spacing{"OneCentimetreBeyond", 1, "1.7", "10", "45", 46, true, "46"},
                             // 200.96 / 0.5 = 401.92: "T16 @401cm" before the cap.
                             Spacing{"SixteenMillimetreBarsForHalfASquareCentimetre", 4, "0.5",
                                     "16", "45", 401, true, "401"},
                             // 200.96 / 5 = 40.19: the area governs.
                             Spacing{"BelowTheLargest", 4, "5", "16", "40", 40, false, ""}),
                         CaseName<Spacing>);

// A press that gives a notice records no spacing, and no note follows.
TEST(BarCalculator, ANoticeRecordsNoSpacing) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.selectedIndex = 4;
  boxes.texts["Text24"] = "five";
  const BarRecord record = CalculateBars(boxes, NumberFormat{});
  EXPECT_FALSE(record.SpacingCapped());
  EXPECT_EQ(SpacingNote(record, NumberFormat{}), "");
}

struct MissingData {
  const char* name;
  int index;
  std::vector<BoxText> changes;
  std::string notice;

  friend void PrintTo(const MissingData& c, std::ostream* os) { *os << c.name; }
};

class BarCalculatorMissing : public testing::TestWithParam<MissingData> {};

// Every notice stands whole in the wide Text14; the spacing box and the
// bottom length are emptied, so that no figure of the bad data, or left over
// from another bar, remains beside it.
TEST_P(BarCalculatorMissing, ShowsTheNoticeInTheWideBoxAlone) {
  const MissingData& missing = GetParam();
  RecordingBoxes boxes = Calculate(6);  // an earlier press that gave results
  boxes.writes.clear();
  boxes.selectedIndex = missing.index;
  for (const auto& [box, text] : missing.changes) boxes.texts[box] = text;
  RunBarCalculator(boxes, NumberFormat{});
  const std::vector<BoxText> expected = {
      {"Text23", ""}, {"Text14", missing.notice}, {"Text13", ""}};
  EXPECT_EQ(boxes.writes, expected);
}

using notice::kConcreteStrengthSymbol;
using notice::kRequiredAreaSymbol;
using notice::kYieldStressSymbol;

INSTANTIATE_TEST_SUITE_P(
    Inputs, BarCalculatorMissing,
    testing::Values(
        MissingData{"NoDiameterChosen", -1, {}, std::string(notice::kNoDiameter)},
        MissingData{
            "AreaNotANumber", 6, {{"Text24", "five"}}, notice::NotANumber(kRequiredAreaSymbol)},
        MissingData{"AreaEmpty", 6, {{"Text24", ""}}, notice::NotANumber(kRequiredAreaSymbol)},
        MissingData{"AreaWithThousandsSeparator",
                    6,
                    {{"Text24", "1,5"}},
                    notice::BarThousandsSeparator(kRequiredAreaSymbol, NumberFormat{})},
        MissingData{"AreaZero", 6, {{"Text24", "0"}}, notice::NotPositive(kRequiredAreaSymbol)},
        MissingData{
            "AreaNegative", 6, {{"Text24", "-5"}}, notice::NotPositive(kRequiredAreaSymbol)},
        MissingData{"AreaTooSmallForASpacing",
                    6,
                    {{"Text24", "1e-320"}},
                    std::string(notice::kBarOutOfRange)},
        // 123 cm2/m of 12 mm bars: 0.92 cm, floored to 0.
        MissingData{"SpacingOfNoCentimetres",
                    2,
                    {{"Text24", "123"}},
                    std::string(notice::kSpacingBelowDiameter)},
        // 50 cm2/m of 10 mm bars: 1.57 cm, floored to 1, 10 mm: no gap.
        MissingData{"SpacingEqualToTheDiameter",
                    1,
                    {{"Text24", "50"}},
                    std::string(notice::kSpacingBelowDiameter)},
        // 300 cm2/m of 40 mm bars: 4.19 cm, floored to 4: two layers.
        MissingData{"SpacingBelowTheLargestDiameter",
                    15,
                    {{"Text24", "300"}},
                    std::string(notice::kSpacingBelowLargestDiameter)},
        MissingData{"ConcreteStrengthNotANumber",
                    6,
                    {{"Text3", "F'c"}},
                    notice::NotANumber(kConcreteStrengthSymbol)},
        MissingData{"ConcreteStrengthZero",
                    6,
                    {{"Text3", "0"}},
                    notice::NotPositive(kConcreteStrengthSymbol)},
        MissingData{"ConcreteStrengthNegative",
                    6,
                    {{"Text3", "-210"}},
                    notice::NotPositive(kConcreteStrengthSymbol)},
        MissingData{
            "YieldStressNotANumber", 6, {{"Text4", ""}}, notice::NotANumber(kYieldStressSymbol)},
        MissingData{
            "YieldStressZero", 6, {{"Text4", "0"}}, notice::NotPositive(kYieldStressSymbol)},
        MissingData{"YieldStressNegative",
                    6,
                    {{"Text4", "-4000"}},
                    notice::NotPositive(kYieldStressSymbol)},
        // The area is judged before the strengths.
        MissingData{"AreaBeforeStrengths",
                    6,
                    {{"Text24", "0"}, {"Text3", "0"}, {"Text4", "0"}},
                    notice::NotPositive(kRequiredAreaSymbol)},
        MissingData{"LengthOverflows",
                    6,
                    {{"Text3", "1e-300"}, {"Text4", "1e300"}},
                    std::string(notice::kBarOutOfRange)}),
    CaseName<MissingData>);

TEST(BarCalculator, ReadsTheAreaWithEveryDecimalMark) {
  for (const char* area : {"7.85", "7٫85", "7/85"}) {
    EXPECT_EQ(Calculate(1, {{"Text24", area}}).Text("Text23"), Arrangement("10", "10")) << area;
  }
}

}  // namespace
