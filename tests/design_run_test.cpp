/*
 * Runs the whole design against recorded boxes instead of a window and judges it by what it
 * writes. RunDesignWith lays a case's changes over the defaults and runs once; the tests then read
 * the log of writes, where order and repeats count, or the final texts, where the last write wins.
 * Three tables feed the parameterized suites: runs that complete, runs that a check stops, and
 * runs that refuse their data. The plain tests cover the full log of a default run, a second run
 * over the same boxes, and the rule that input boxes are not written to.
 */
#include "design/design_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/messages.h"
#include "design/notices.h"
#include "tests/case_name.h"
#include "tests/design_run_fixture.h"

namespace {

using namespace wall_text;

// The boxes a run must leave as typed. Ten of them are read before the size factor's gate and
// Text7 after it; Text24 is held to the same rule although no case in the tables changes it.
const std::vector<std::string> kInputBoxes = {"Text1",  "Text2",  "Text3",  "Text4",
                                              "Text5",  "Text7",  "Text8",  "Text9",
                                              "Text10", "Text11", "Text39", "Text24"};

std::string Limit(MethodLimit limit) { return notice::MethodLimitNotice(limit); }
// The number is passed as text, so the expected digits are exactly those displayed: "6", not
// "6.00". The two spaces before the unit belong to the text, as the comparisons are exact.
std::string Area(const char* number) { return std::string(number) + "  cm2/m"; }
// Two string_views cannot be joined with +, hence the copies. Nothing is put between the parts, so
// a caller that needs a space supplies it, as in "3m ".
std::string Joined(std::string_view a, std::string_view b) {
  return std::string(a) + std::string(b);
}

// The defaults give B and t just below 2.52 m and 0.42 m (the single-precision
// total height lies just below 4.2 m); FSs is about 4.05, so no key.
TEST(DesignRun, DefaultsCompleteWritingEveryBoxInOrder) {
  const RecordingBoxes boxes = RunDesignWith({});
  const std::string complete(MsgComplete);
  // This is a log, not a set of final texts. Five rounds each empty the message line and then
  // write the complete message; the last three are each followed by a steel area. The lengths
  // agree with one another: 126 + 84 + 42 = 252. The four empty writes at the end clear the shear
  // key's boxes, so a key shown by an earlier run does not linger.
  const std::vector<BoxText> expected = {
      {"Text6", ""},
      {"Text6", complete},  // heel
      {"Text6", ""},
      {"Text6", complete},  // toe
      {"Text6", ""},
      {"Text6", complete},
      {"Text25", Area("1.28")},
      {"Text6", ""},
      {"Text6", complete},
      {"Text26", Area("4.72")},
      {"Text6", ""},
      {"Text6", complete},
      {"Text27", Area("8.67")},
      {"Text28", Area("6")},
      {"Text29", Area("3")},
      {"Text31", Area("2.25")},
      {"Text32", Area("3.75")},
      {"Text33", Area("6.25")},
      {"Text34", Area("2.5")},
      {"Text35", Area("6.25")},
      {"Text18", "252cm"},
      {"Text19", "42cm"},
      {"Text20", "126cm"},
      {"Text21", "84cm"},
      {"Text22", Area("3.63")},
      // The toe's moment less its own weight, factored 0.9 as in its shear.
      {"Text12", Area("2.68")},
      {"Text30", Joined("3m ", kBackfillHeightWords)},
      {"Text15", std::string(kFootingLabel)},
      {"Text16", std::string(kWallLabel)},
      {"Text41", std::string(kBackfillLabel)},
      {"Text40", Joined("1.2m ", kFrostDepthWords)},
      {"Text17", ""},
      {"Text36", ""},
      {"Text37", ""},
      {"Text38", ""},
  };
  // Comparing the whole log makes a missing, extra or swapped write fail, even one that a later
  // write to the same box would hide in the final texts.
  EXPECT_EQ(boxes.writes, expected);
}

// One completed run: the changes go over the defaults, and the format governs both how the boxes
// are read and how results are written. Boxes not listed in the shown texts go unchecked, so a
// case lists those its figures concern.
struct WorkedExample {
  const char* name;
  std::vector<BoxText> changes;
  NumberFormat format;
  std::vector<BoxText> shown;  // box texts after the run

  // GoogleTest finds this by argument-dependent lookup. Without it, a failing case would be
  // printed as the raw bytes of the struct.
  friend void PrintTo(const WorkedExample& c, std::ostream* os) { *os << c.name; }
};

// Holds no state; each case builds its own boxes, so cases cannot influence one another.
class DesignRunExample : public testing::TestWithParam<WorkedExample> {};

TEST_P(DesignRunExample, ShowsTheWorkedFigures) {
  const WorkedExample& example = GetParam();
  const RecordingBoxes boxes = RunDesignWith(example.changes, example.format);
  for (const auto& [box, text] : example.shown) {
    // The expectation below does not end the test, so several boxes may fail in one case; the
    // trace tells which box each failure belongs to.
    SCOPED_TRACE(box);
    EXPECT_EQ(boxes.Text(box), text);
  }
}

// The last argument makes the test names, which must be unique within the suite. In the size
// factor 3 case rounding would show 400 for 4 m; 401 and 201 pin the added centimetre, while 3 x
// 42 = 126 has none to spare. The comma case retypes the five defaults that hold a decimal mark.
// With the Persian mark as the format, results carry it between Latin digits; the pasted texts are
// read under the default format, so their results keep the point.
INSTANTIATE_TEST_SUITE_P(
    Figures, DesignRunExample,
    testing::Values(
        // FSs about 1.35: a key two thirds of t deep, Int of just below 28.
        WorkedExample{"LowBaseFrictionAsksForAShearKey",
                      {{"Text10", "0.2"}},
                      {},
                      {{"Text6", std::string(MsgComplete)},
                       {"Text17", std::string(MsgShearKey)},
                       {"Text36", std::string(LabelShearKey)},
                       {"Text37", "27cm"},
                       {"Text38", "27cm"}}},
        // A width in whole metres adds a full centimetre: 4 m shows 401.
        WorkedExample{"SizeFactorThreeGivesWholeMetreWidth",
                      {{"Text11", "3"}},
                      {},
                      {{"Text18", "401cm"}, {"Text19", "126cm"}, {"Text20", "201cm"}}},
        WorkedExample{"SizeFactorFivePassesTheGate",
                      {{"Text11", "5"}},
                      {},
                      {{"Text6", std::string(MsgComplete)}}},
        WorkedExample{"HeightTypedWithDecimalsShowsAsSingleValue",
                      {{"Text1", "3.0"}, {"Text8", "1.20"}},
                      {},
                      {{"Text30", Joined("3m ", kBackfillHeightWords)},
                       {"Text40", Joined("1.2m ", kFrostDepthWords)}}},
        WorkedExample{"CommaLocaleReadsAndWritesCommas",
                      {{"Text2", "1,7"},
                       {"Text5", "2,4"},
                       {"Text8", "1,2"},
                       {"Text10", "0,6"},
                       {"Text39", "0,2"}},
                      NumberFormat{","},
                      {{"Text22", Area("3,63")},
                       {"Text25", Area("1,28")},
                       {"Text18", "252cm"},
                       {"Text40", Joined("1,2m ", kFrostDepthWords)}}},
        WorkedExample{"PersianDigitsReadAsTheirValues",
                      {{"Text1", "۳"},
                       {"Text2", "۱٫۷"},
                       {"Text3", "۲۱۰"},
                       {"Text4", "۴۰۰۰"},
                       {"Text5", "۲٫۴"},
                       {"Text7", "۰"},
                       {"Text8", "۱٫۲"},
                       {"Text9", "۳۵"},
                       {"Text10", "۰٫۶"},
                       {"Text11", "۱"},
                       {"Text39", "۰٫۲"}},
                      NumberFormat{"٫"},
                      {{"Text18", "252cm"}, {"Text22", Area("3٫63")}, {"Text27", Area("8٫67")}}},
        // The defaults as pasted from a Persian document: the slash and the
        // momayyez as decimal marks, direction marks and a no-break space.
        WorkedExample{"PastedPersianMarksReadAsTheDefaults",
                      {{"Text1", "\u200f۳\u200f"},
                       {"Text2", "۱/۷"},
                       {"Text5", "\u202b۲٫۴\u202c"},
                       {"Text7", "\u00a0۰"},
                       {"Text8", "1/2\ufeff"},
                       {"Text10", "\u200e0٫6"},
                       {"Text39", "+\u200c/2"}},
                      {},
                      {{"Text6", std::string(MsgComplete)},
                       {"Text18", "252cm"},
                       {"Text22", Area("3.63")},
                       {"Text27", Area("8.67")},
                       {"Text40", Joined("1.2m ", kFrostDepthWords)}}}),
    CaseName<WorkedExample>);

// One run that a check ends. The message is a view, so it must refer to text that outlives the
// table, as the message constants do. The list of written boxes tells how far the run came: Text25
// in it means that the first steel area was already out when the check failed.
struct FailedCheck {
  const char* name;
  std::vector<BoxText> changes;
  std::string_view message;
  std::vector<std::string> written;  // every box the run writes, in order

  friend void PrintTo(const FailedCheck& c, std::ostream* os) { *os << c.name; }
};

class DesignRunStop : public testing::TestWithParam<FailedCheck> {};

TEST_P(DesignRunStop, EndsWithTheCheckMessageAfterAnEmptyWrite) {
  const FailedCheck& check = GetParam();
  const RecordingBoxes boxes = RunDesignWith(check.changes);
  // Stepping back two from the end of a shorter log would be undefined, so this must end the test
  // rather than merely report.
  ASSERT_GE(boxes.writes.size(), 2u);
  // Only the end is compared, because rounds that passed earlier have logged message pairs of
  // their own.
  const std::vector<BoxText> ending(boxes.writes.end() - 2, boxes.writes.end());
  // The parentheses around the vector keep the macro from splitting its braced list at the commas.
  EXPECT_EQ(ending, (std::vector<BoxText>{{"Text6", ""}, {"Text6", std::string(check.message)}}));
  // Text6 comes first here although it is also written last, since a box counts at its first
  // write.
  EXPECT_EQ(BoxesWritten(boxes), check.written);
}

// Also the result of a heel or toe failure: the first steel area is written after both have
// passed.
const std::vector<std::string> kMessageOnly = {"Text6"};

// Each case must pass the checks before the one it names. HeelShear and ToeShear differ only in
// Text3: at 100 the heel fails, at 300 it holds and the toe fails. Their message and written boxes
// are the same, so the test alone cannot tell them apart; retune such inputs with care.
// HeelFlexure and StemBaseFlexure are a similar pair, the latter leaving Text3 at its default.
// Towards the heel, the total height is 1 + 0 = 1 m and B is 0.6 m, the same ratio as 2.52 to 4.2,
// hence B/6 = 0.1.
INSTANTIATE_TEST_SUITE_P(
    Checks, DesignRunStop,
    testing::Values(
        FailedCheck{"SizeFactorAboveFive", {{"Text11", "5.01"}}, MsgSizeFactor, kMessageOnly},
        // The surcharge text is not read as a number before the gate.
        FailedCheck{"SizeFactorBeforeSurcharge",
                    {{"Text11", "6"}, {"Text7", "abc"}},
                    MsgSizeFactor,
                    kMessageOnly},
        FailedCheck{"SizeFactorBeforeTheSurchargesRange",
                    {{"Text11", "6"}, {"Text7", "-1"}},
                    MsgSizeFactor,
                    kMessageOnly},
        // FSo about 1.46.
        FailedCheck{"Overturning",
                    {{"Text7", "2"}, {"Text9", "20"}, {"Text39", "0"}, {"Text11", "0.5"}},
                    MsgStability,
                    kMessageOnly},
        // e about 0.58 against B/6 = 0.42.
        FailedCheck{"MiddleThirdTowardsTheToe",
                    {{"Text7", "1"}, {"Text9", "20"}, {"Text39", "0"}},
                    MsgEccentricity,
                    kMessageOnly},
        // e about -0.18 against B/6 = 0.1: the toe would lift.
        FailedCheck{
            "MiddleThirdTowardsTheHeel",
            {{"Text1", "1"}, {"Text7", "5"}, {"Text8", "0"}, {"Text9", "45"}, {"Text39", "0.1"}},
            MsgEccentricity,
            kMessageOnly},
        FailedCheck{"BearingUnderTheToe", {{"Text5", "0.4"}}, MsgStability, kMessageOnly},
        // qmax/10000 is about 0.43 but the heel carries about 0.72.
        FailedCheck{"BearingUnderTheHeel", {{"Text5", "0.5"}}, MsgStability, kMessageOnly},
        FailedCheck{"HeelShear",
                    {{"Text1", "10"},
                     {"Text11", "0.5"},
                     {"Text9", "25"},
                     {"Text3", "100"},
                     {"Text39", "0"},
                     {"Text5", "10"}},
                    MsgShear,
                    kMessageOnly},
        FailedCheck{"HeelFlexure",
                    {{"Text1", "2"},
                     {"Text11", "0.5"},
                     {"Text9", "25"},
                     {"Text3", "100"},
                     {"Text39", "0"},
                     {"Text5", "10"}},
                    MsgFlexure,
                    kMessageOnly},
        FailedCheck{"ToeShear",
                    {{"Text1", "10"},
                     {"Text11", "0.5"},
                     {"Text9", "25"},
                     {"Text3", "300"},
                     {"Text39", "0"},
                     {"Text5", "10"}},
                    MsgShear,
                    kMessageOnly},
        FailedCheck{"LowerStemShear",
                    {{"Text1", "10"},
                     {"Text11", "0.7"},
                     {"Text7", "1"},
                     {"Text9", "25"},
                     {"Text3", "300"},
                     {"Text5", "10"}},
                    MsgShear,
                    {"Text6", "Text25"}},
        FailedCheck{"StemBaseShear",
                    {{"Text1", "10"},
                     {"Text11", "0.6"},
                     {"Text9", "30"},
                     {"Text3", "300"},
                     {"Text5", "10"}},
                    MsgShear,
                    {"Text6", "Text25", "Text26"}},
        FailedCheck{
            "StemBaseFlexure",
            {{"Text1", "2"}, {"Text11", "0.5"}, {"Text9", "25"}, {"Text39", "0"}, {"Text5", "10"}},
            MsgFlexure,
            {"Text6", "Text25", "Text26"}}),
    CaseName<FailedCheck>);

// Both runs share one set of boxes, as in a window left open, so what the first run showed is
// there for the second to disturb.
TEST(DesignRun, AStoppedRunLeavesTheEarlierResults) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.texts["Text10"] = "0.2";  // a first run that shows a shear key
  RunDesign(boxes, NumberFormat{});
  // A copy, taken before the second run's input is changed; that change is therefore repeated on
  // it below before the comparison.
  auto before = boxes.texts;
  boxes.texts["Text5"] = "0.4";  // the second run fails in bearing
  // Empties the log but not the texts, so that the written boxes below are the second run's alone.
  boxes.writes.clear();
  RunDesign(boxes, NumberFormat{});
  EXPECT_EQ(BoxesWritten(boxes), kMessageOnly);
  before["Text5"] = "0.4";
  before["Text6"] = std::string(MsgStability);
  // Apart from the changed input and the message, each box must hold its earlier text.
  EXPECT_EQ(boxes.texts, before);
  // Shows that the comparison had a real result to protect: without a key from the first run, the
  // maps could agree with nothing in that box.
  EXPECT_EQ(boxes.Text("Text37"), "27cm");
}

// One run refused for its data. The notice is an owned string, unlike FailedCheck's view, because
// Limit returns a temporary that a view would outlive.
struct BadInput {
  const char* name;
  std::vector<BoxText> changes;
  std::string notice;

  friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }
};

class DesignRunBadInput : public testing::TestWithParam<BadInput> {};

// Nothing made from the data reaches a box: only the message line changes,
// after an empty write, and every input keeps what the user typed.
TEST_P(DesignRunBadInput, NamesWhatToFixAndWritesNothingElse) {
  const BadInput& bad = GetParam();
  const RecordingBoxes boxes = RunDesignWith(bad.changes);
  // The full log is compared, not just its end: a refusal comes before any round has written its
  // complete message.
  const std::vector<BoxText> expected = {{"Text6", ""}, {"Text6", bad.notice}};
  EXPECT_EQ(boxes.writes, expected);
  for (const auto& [box, text] : bad.changes) EXPECT_EQ(boxes.Text(box), text);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DesignRunBadInput,
    testing::Values(
        BadInput{"Height", {{"Text1", "abc"}}, notice::NotANumber(kHeightName)},
        BadInput{"UnitWeightEmpty", {{"Text2", ""}}, notice::NotANumber(kUnitWeightName)},
        BadInput{"ConcreteStrength", {{"Text3", "21O"}}, notice::NotANumber(kConcreteStrengthName)},
        BadInput{"YieldStressThousands",
                 {{"Text4", "4,000"}},
                 notice::ThousandsSeparator(kYieldStressName, NumberFormat{})},
        BadInput{
            "AllowablePressure", {{"Text5", "2..4"}}, notice::NotANumber(kAllowablePressureName)},
        BadInput{"FrostDepthCommaUnderPoint",
                 {{"Text8", "1,2"}},
                 notice::ThousandsSeparator(kFrostDepthName, NumberFormat{})},
        BadInput{"FrictionAngle", {{"Text9", "35°"}}, notice::NotANumber(kFrictionAngleName)},
        BadInput{"BaseFriction", {{"Text10", "nan"}}, notice::NotANumber(kBaseFrictionName)},
        BadInput{"SizeFactor", {{"Text11", "inf"}}, notice::NotANumber(kSizeFactorName)},
        BadInput{"Cohesion", {{"Text39", "-"}}, notice::NotANumber(kCohesionName)},
        BadInput{"Surcharge", {{"Text7", "0x1"}}, notice::NotANumber(kSurchargeName)},
        BadInput{"HeightTooLarge", {{"Text1", "1e39"}}, notice::OutOfRange(kHeightName)},
        BadInput{"SurchargeTooLarge", {{"Text7", "1e400"}}, notice::OutOfRange(kSurchargeName)},
        // Inputs are checked in reading order, and all ten before the gate.
        BadInput{"FirstBadInputIsNamed",
                 {{"Text2", "x"}, {"Text3", "y"}},
                 notice::NotANumber(kUnitWeightName)},
        BadInput{"InputsBeforeTheGate",
                 {{"Text11", "9"}, {"Text39", "?"}},
                 notice::NotANumber(kCohesionName)},
        // Data the method's formulas have no value for.
        BadInput{"CohesionMakesOverturningNegative",
                 {{"Text39", "3"}},
                 Limit(MethodLimit::NegativeOverturning)},
        BadInput{"ZeroUnitWeight", {{"Text2", "0"}}, notice::NotPositive(kUnitWeightName)},
        BadInput{"NoWallHeight", {{"Text1", "-1.2"}}, notice::NotPositive(kHeightName)},
        // The unit weight is read, and refused, before the cohesion.
        BadInput{"NegativeUnitWeightBeforeLargeCohesion",
                 {{"Text2", "-1.7"}, {"Text39", "3"}},
                 notice::NotPositive(kUnitWeightName)},
        BadInput{"HeightOverflows", {{"Text1", "1e30"}}, Limit(MethodLimit::TotalHeight)},
        BadInput{"SectionThinnerThanCover", {{"Text11", "0.1"}}, Limit(MethodLimit::ThinSection)},
        BadInput{"ZeroSizeFactor", {{"Text11", "0"}}, notice::NotPositive(kSizeFactorName)},
        BadInput{"NegativeConcreteStrength",
                 {{"Text3", "-1"}},
                 notice::NotPositive(kConcreteStrengthName)},
        BadInput{"ZeroYieldStress", {{"Text4", "0"}}, notice::NotPositive(kYieldStressName)},
        BadInput{"YieldStressThatWouldCancelTheBalancedRatio",
                 {{"Text4", "-6000"}},
                 notice::NotPositive(kYieldStressName)},
        BadInput{"FrictionAngleOfARightAngle",
                 {{"Text9", "90"}},
                 notice::AngleOutOfRange(kFrictionAngleName)},
        // Ranges in reading order, and all of them before the gate.
        BadInput{"FirstInputOutsideItsRangeIsNamed",
                 {{"Text9", "95"}, {"Text8", "-1"}},
                 notice::Negative(kFrostDepthName)},
        BadInput{"NotANumberAfterARangeFailure",
                 {{"Text1", "0"}, {"Text2", "x"}},
                 notice::NotPositive(kHeightName)},
        BadInput{"RangeFailureAfterNotANumber",
                 {{"Text1", "x"}, {"Text2", "0"}},
                 notice::NotANumber(kHeightName)},
        BadInput{"RangesBeforeTheGate",
                 {{"Text11", "9"}, {"Text39", "-0.5"}},
                 notice::Negative(kCohesionName)},
        BadInput{"AngleBeforeTheGate",
                 {{"Text11", "6"}, {"Text9", "90"}},
                 notice::AngleOutOfRange(kFrictionAngleName)},
        // The surcharge is read after the gate: a number, then its range.
        BadInput{"NegativeSurcharge", {{"Text7", "-0.01"}}, notice::Negative(kSurchargeName)},
        BadInput{"SurchargeWithThousandsSeparator",
                 {{"Text7", "1,5"}},
                 notice::ThousandsSeparator(kSurchargeName, NumberFormat{})},
        BadInput{"InvisibleMarksAroundAHeightOfNoLength",
                 {{"Text1", "\u200f-\u200e0\u202c"}},
                 notice::NotPositive(kHeightName)}),
    CaseName<BadInput>);

TEST(DesignRun, NeverWritesAnInputBox) {
  // One run that completes, one with a smaller size factor, one stopped at the gate and one
  // refused on reading. The low base friction makes the first show a shear key, so the key's boxes
  // are among the writes examined.
  for (const char* k : {"1", "0.5", "6", "x"}) {
    const RecordingBoxes boxes = RunDesignWith({{"Text11", k}, {"Text10", "0.2"}});
    // The log is searched rather than the texts, so rewriting an input with the same text would
    // fail as well.
    for (const auto& write : boxes.writes) {
      for (const auto& input : kInputBoxes) EXPECT_NE(write.first, input);
    }
  }
}

}  // namespace
