#include "design/design_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/box_names.h"
#include "design/load_derivation.h"
#include "design/messages.h"
#include "design/notices.h"
#include "design/size_factor_search.h"
#include "tests/case_name.h"
#include "tests/design_run_fixture.h"

namespace {

DesignRecord RecordWith(std::vector<BoxText> changes, const NumberFormat& format = {}) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  for (const auto& [box, text] : changes) boxes.texts[box] = text;
  return DesignWall(boxes, format);
}

const CheckRow& RowOf(const std::vector<CheckRow>& rows, CheckId id) {
  for (const CheckRow& row : rows) {
    if (row.id == id) return row;
  }
  ADD_FAILURE() << "no row " << static_cast<int>(id);
  return rows.front();
}

// The window's defaults by hand (H = 3, gamma = 1.7, q = 0, Df = 1.2,
// phi = 35, k = 1, c = 0.2, mu = 0.6, qa = 2.4):
//   phiRad = 3.14/180 x 35 = 0.61056, sin = 0.57332, Ka = 0.42668/1.57332 = 0.27119
//   Kg = 1700 x 0.27119 = 461 < 480, so 480; Htot = 4.2, t = 0.42
//   pa = 480 x 4.2 = 2016; cT = 4 x 1000 x sqrt(0.27119) = 2083.1; Ps = 0
//   Pa = 2016 x 4.2 / 2 - 2083.1 = 2150.5; MO = 2150.5 x 4.2 / 3 = 3010.8
//   L0 = sqrt(6021.5 / 7140) = 0.918, Bt = 1, B = Bmin = 2.52
//   W1 = 1700 x 3.78 x 1.38 = 8867.9, W2 = 0.567 x 700 = 396.9,
//   W3 = 1.0584 x 2400 = 2540.2, W4 = 1.134 x 2400 = 2721.6; sumW = 14526.5
//   sumWx = 8867.9 x 0.69 + 396.9 x 1.34 + 2540.2 x 1.26 + 2721.6 x 1.44 = 13770.4
//   xbar = 0.94795, MR = 14526.5 x 1.57205 = 22836; MR/MO = 7.585
//   xR = 16781.2 / 14526.5 = 1.15521, e = -0.10479, B/6 = 0.42
//   qmax = 5764.5 - 1438.3 = 4326.2, qmin = 5764.5 + 1438.3 = 7202.8
//   Fr = 0.6 x 14526.5 = 8715.9, FSs = 8715.9 / 2150.5 = 4.053
TEST(DesignRecord, DefaultsMatchTheHandCalculation) {
  const DesignRecord r = RecordWith({});
  EXPECT_EQ(r.stop, StopKind::Complete);
  EXPECT_TRUE(r.notice.empty());
  EXPECT_NEAR(r.pressure.MO, 3010.8, 0.5);
  EXPECT_NEAR(r.stability.MR, 22836, 2);
  EXPECT_NEAR(r.stability.FSo, 7.585, 0.002);
  EXPECT_NEAR(r.stability.e, -0.10479, 0.0001);
  EXPECT_NEAR(r.stability.eLimit, 0.42, 1e-6);
  EXPECT_NEAR(r.stability.qmax, 4326.2, 0.5);
  EXPECT_NEAR(r.stability.qmin, 7202.8, 0.5);
  EXPECT_NEAR(r.stability.qBearing, 0.72028, 0.0001);
  EXPECT_NEAR(r.sliding.FSs, 4.053, 0.001);
  EXPECT_FALSE(r.sliding.needsKey);
  // Footing 2.52 x 0.42; stem (0.3 + 0.42)/2 x 3.78.
  const ConcreteVolumes volumes = ConcreteVolumesOf(r);
  EXPECT_NEAR(volumes.footing, 1.0584, 1e-5);
  EXPECT_NEAR(volumes.stem, 1.3608, 1e-5);

  // The sections' worked figures: vc = 0.53 x sqrt(210) = 7.68; d, vu and As
  // at the heel, the toe and the stem at 0.5, 0.8 and 1 of its height.
  const struct {
    SectionId section;
    double d, vu, As;
  } kSections[] = {{SectionId::Heel, 35.5, 2.36, 3.63},
                   {SectionId::Toe, 35.5, 1.11, 2.68},
                   {SectionId::StemHalf, 29.5, 0.65, 1.28},
                   {SectionId::Stem08, 33.1, 1.47, 4.72},
                   {SectionId::StemBase, 35.5, 2.15, 8.67}};
  for (const auto& expected : kSections) {
    SCOPED_TRACE(std::string(SectionName(expected.section)));
    const SectionFigures& section = r.sections[static_cast<int>(expected.section)];
    EXPECT_NEAR(section.loads.d, expected.d, 0.001);
    EXPECT_NEAR(section.shear.vu, expected.vu, 0.005);
    EXPECT_NEAR(section.shear.vc, 7.68, 0.005);
    EXPECT_NEAR(SectionColumns().back().value(section), expected.As, 0.005);
  }

  const std::vector<CheckRow> rows = CheckRows(r);
  for (const CheckRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.id));
    EXPECT_EQ(row.verdict, Verdict::Passed);
    EXPECT_FALSE(row.decidedRun);
  }
  EXPECT_EQ(RowOf(rows, CheckId::MiddleThird).value, std::fabs(r.stability.e));
  EXPECT_EQ(RowOf(rows, CheckId::Bearing).limit, 2.4f);
  // Of the checks that passed, sliding is nearest its limit (1.5/4.05 = 0.37).
  EXPECT_EQ(DecidingFigures(r, {}), "FSs = 4.05 >= 1.5");
  EXPECT_EQ(CheckFormula(r, RowOf(rows, CheckId::Overturning), {}),
            "MR/MO = 22836 / 3011 = 7.58 >= 1.5");
}

TEST(DesignRecord, WritesTheBoxesExactlyAsTheRunDoes) {
  for (const std::vector<BoxText>& changes :
       std::vector<std::vector<BoxText>>{{},
                                         {{box::kBaseFriction, "0.2"}},
                                         {{box::kAllowablePressure, "0.4"}},
                                         {{box::kUnitWeight, "x"}}}) {
    RecordingBoxes viaRecord = RecordingBoxes::WithDefaults();
    for (const auto& [box, text] : changes) viaRecord.texts[box] = text;
    DesignWall(viaRecord, {});
    EXPECT_EQ(viaRecord.writes, RunDesignWith(changes).writes);
  }
}

TEST(DesignRecord, ShearKeyIsTheSlidingRowThatFails) {
  // mu = 0.2: FSs = 0.2 x 14526.5 / 2150.5 = 1.351, hKey = Int(66.67 x 0.42-) = 27.
  const DesignRecord r = RecordWith({{box::kBaseFriction, "0.2"}});
  EXPECT_TRUE(r.Complete());
  EXPECT_TRUE(r.sliding.needsKey);
  EXPECT_EQ(r.sliding.hKey, 27);
  EXPECT_EQ(CheckRows(r).back().verdict, Verdict::Failed);
  EXPECT_EQ(DecidingFigures(r, {}), "FSs = 1.35 < 1.5");
}

struct Stop {
  const char* name;
  std::vector<BoxText> changes;
  StopKind kind;
  CheckId decided;                // the row that ended the run
  CheckId next;                   // the first row not reached after it
  const char* figures = nullptr;  // Text6's tooltip, when worked by hand
  friend void PrintTo(const Stop& c, std::ostream* os) { *os << c.name; }
};

class RecordStop : public testing::TestWithParam<Stop> {};

TEST_P(RecordStop, EndsAtItsCheckWithEveryLaterCheckNotReached) {
  const Stop& stop = GetParam();
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  for (const auto& [box, text] : stop.changes) boxes.texts[box] = text;
  const DesignRecord r = DesignWall(boxes, {});
  EXPECT_EQ(r.stop, stop.kind);
  EXPECT_EQ(r.notice, boxes.Text(box::kMessageLine));
  const std::vector<CheckRow> rows = CheckRows(r);
  bool past = false;
  for (const CheckRow& row : rows) {
    SCOPED_TRACE(std::string(CheckName(row.id)));
    if (row.id == stop.decided) {
      EXPECT_EQ(row.verdict, Verdict::Failed);
      EXPECT_TRUE(row.decidedRun);
      past = true;
    } else {
      EXPECT_FALSE(row.decidedRun);
      EXPECT_EQ(row.verdict, past ? Verdict::NotReached : Verdict::Passed);
    }
    if (row.id == stop.next) {
      EXPECT_TRUE(past);
    }
  }
  EXPECT_TRUE(past);
  if (stop.figures) {
    EXPECT_EQ(DecidingFigures(r, {}), stop.figures);
  }
}

const std::vector<BoxText> kSoftWall = {{box::kSizeFactor, "0.5"},
                                        {box::kFrictionAngle, "25"},
                                        {box::kCohesion, "0"},
                                        {box::kAllowablePressure, "10"}};

std::vector<BoxText> Plus(std::vector<BoxText> base, std::vector<BoxText> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, RecordStop,
    testing::Values(
        Stop{"NotANumber",
             {{box::kUnitWeight, "x"}},
             StopKind::InvalidInput,
             CheckId::InputUnitWeight,
             CheckId::InputConcreteStrength},
        Stop{"SurchargeNotANumber",
             {{box::kSurcharge, "?"}},
             StopKind::InvalidInput,
             CheckId::InputSurcharge,
             CheckId::ToeLength},
        Stop{"SizeFactor",
             {{box::kSizeFactor, "5.01"}},
             StopKind::SizeFactor,
             CheckId::SizeFactor,
             CheckId::InputSurcharge,
             "k = 5.01 > 5"},
        // FSo about 1.46.
        Stop{"Overturning",
             {{box::kSurcharge, "2"},
              {box::kFrictionAngle, "20"},
              {box::kCohesion, "0"},
              {box::kSizeFactor, "0.5"}},
             StopKind::Overturning,
             CheckId::Overturning,
             CheckId::MiddleThird,
             "MR/MO = 1.46 < 1.5"},
        // e about 0.58 against B/6 = 0.42.
        Stop{"MiddleThird",
             {{box::kSurcharge, "1"}, {box::kFrictionAngle, "20"}, {box::kCohesion, "0"}},
             StopKind::MiddleThird,
             CheckId::MiddleThird,
             CheckId::Bearing},
        // The heel edge carries 0.72 kg/cm2.
        Stop{"Bearing",
             {{box::kAllowablePressure, "0.5"}},
             StopKind::Bearing,
             CheckId::Bearing,
             CheckId::HeelShear,
             "max(qmax, qmin)/10000 = 0.72 > qa = 0.5"},
        Stop{"HeelShear", Plus(kSoftWall, {{box::kHeight, "10"}, {box::kConcreteStrength, "100"}}),
             StopKind::HeelShear, CheckId::HeelShear, CheckId::HeelFlexure},
        Stop{"HeelFlexure", Plus(kSoftWall, {{box::kHeight, "2"}, {box::kConcreteStrength, "100"}}),
             StopKind::HeelFlexure, CheckId::HeelFlexure, CheckId::ToeShear},
        Stop{"ToeShear", Plus(kSoftWall, {{box::kHeight, "10"}, {box::kConcreteStrength, "300"}}),
             StopKind::ToeShear, CheckId::ToeShear, CheckId::ToeFlexure},
        Stop{"StemShearAtEightTenths",
             {{box::kHeight, "10"},
              {box::kSizeFactor, "0.7"},
              {box::kSurcharge, "1"},
              {box::kFrictionAngle, "25"},
              {box::kConcreteStrength, "300"},
              {box::kAllowablePressure, "10"}},
             StopKind::StemShear,
             CheckId::Stem08Shear,
             CheckId::Stem08Flexure},
        Stop{"StemFlexureAtTheBase", Plus(kSoftWall, {{box::kHeight, "2"}}), StopKind::StemFlexure,
             CheckId::StemBaseFlexure, CheckId::Sliding},
        // B = 2, t = 1.28: the toe would be -0.28 m.
        Stop{"ToeOfNoLength",
             {{box::kHeight, "2"}, {box::kSizeFactor, "4"}},
             StopKind::OutsideMethod,
             CheckId::ToeLength,
             CheckId::Overturning,
             "B*0.5 - t = -0.28 <= 0"},
        // A limit of the method is a row of its own just before the check it prevents.
        Stop{"HeightOverflows",
             {{box::kHeight, "1e30"}},
             StopKind::OutsideMethod,
             CheckId::MethodLimit,
             CheckId::ToeLength},
        Stop{"FrictionAngleOutsideItsRange",
             {{box::kFrictionAngle, "90"}},
             StopKind::InvalidInput,
             CheckId::InputFrictionAngle,
             CheckId::InputBaseFriction},
        // t = 0.042 m: d = 4.2 - 6.5 at the heel.
        Stop{"ThinSection",
             {{box::kSizeFactor, "0.1"}},
             StopKind::OutsideMethod,
             CheckId::MethodLimit,
             CheckId::HeelShear,
             "d = -2.3 <= 0"}),
    CaseName<Stop>);

// A footing thicker than half its width ends the run before any check, with
// only the message line written.
TEST(DesignRecord, ToeOfNoLengthStopsBeforeAnyCheck) {
  // Htot = 3.2, t = 0.1 x 3.2 x 4 = 1.28; MO = (1536 x 3.2/2 - 2083) x 3.2/3 = 400,
  // L0 = sqrt(800/5440) = 0.38, Bt = Int(2.3) = 2 > Bmin = 1.92, B = 2.
  const RecordingBoxes boxes = RunDesignWith({{box::kHeight, "2"}, {box::kSizeFactor, "4"}});
  const std::string notice = notice::MethodLimitNotice(MethodLimit::ToeOfNoLength);
  EXPECT_EQ(boxes.writes,
            (std::vector<BoxText>{{box::kMessageLine, ""}, {box::kMessageLine, notice}}));
  const DesignRecord r = RecordWith({{box::kHeight, "2"}, {box::kSizeFactor, "4"}});
  EXPECT_EQ(r.limit, MethodLimit::ToeOfNoLength);
  EXPECT_NEAR(r.toeLength, -0.28, 1e-6);
  EXPECT_TRUE(std::isnan(r.stability.FSo));
  // The notice asks for the size factor by its label's words.
  EXPECT_NE(notice.find(wall_text::kSizeFactorName), std::string::npos);
}

// The input row that stopped a run says why.
TEST(DesignRecord, InputStopSaysWhichBoxAndWhy) {
  // The row of the input shows the value that fell outside its range, and
  // the bound it passed; a text that is no number has no value to show.
  const double none = kNotReached;
  const struct {
    const char* box;
    const char* text;
    InputFault fault;
    CheckId row;
    double value, limit;
    const char* formula;
  } kCases[] = {
      {box::kFrictionAngle, "x", InputFault::NotANumber, CheckId::InputFrictionAngle, none, none,
       "phi: عدد نیست"},
      // Beyond single precision: outside the range before too large, and
      // with no figure to show.
      {box::kFrictionAngle, "1e39", InputFault::OutsideRange, CheckId::InputFrictionAngle, none,
       none, "phi: بیرون از بازه فیزیکی خود است"},
      {box::kHeight, "-1e300", InputFault::OutsideRange, CheckId::InputHeight, none, none,
       "H: بیرون از بازه فیزیکی خود است"},
      {box::kHeight, "1e39", InputFault::TooLarge, CheckId::InputHeight, none, none,
       "H: بیش از اندازه بزرگ است"},
      {box::kSurcharge, "-1e400", InputFault::OutsideRange, CheckId::InputSurcharge, none, none,
       "q: بیرون از بازه فیزیکی خود است"},
      {box::kFrictionAngle, "90", InputFault::OutsideRange, CheckId::InputFrictionAngle, 90, 90,
       "phi = 90: بیرون از بازه فیزیکی خود است"},
      {box::kFrictionAngle, "-5", InputFault::OutsideRange, CheckId::InputFrictionAngle, -5, 0,
       "phi = -5: بیرون از بازه فیزیکی خود است"},
      {box::kHeight, "-3", InputFault::OutsideRange, CheckId::InputHeight, -3, 0,
       "H = -3: بیرون از بازه فیزیکی خود است"},
      {box::kSurcharge, "-1", InputFault::OutsideRange, CheckId::InputSurcharge, -1, 0,
       "q = -1: بیرون از بازه فیزیکی خود است"},
      {box::kSurcharge, "x", InputFault::NotANumber, CheckId::InputSurcharge, none, none,
       "q: عدد نیست"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const DesignRecord r = RecordWith({{c.box, c.text}});
    EXPECT_EQ(r.stop, StopKind::InvalidInput);
    EXPECT_EQ(r.inputStop.box, c.box);
    EXPECT_EQ(r.inputStop.fault, c.fault);
    const std::vector<CheckRow> rows = CheckRows(r);
    const CheckRow& row = RowOf(rows, c.row);
    EXPECT_EQ(row.verdict, Verdict::Failed);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(row.value)) << row.value;
      EXPECT_TRUE(std::isnan(row.limit)) << row.limit;
    } else {
      EXPECT_EQ(row.value, c.value);
      EXPECT_EQ(row.limit, c.limit);
    }
    EXPECT_EQ(CheckFormula(r, row, {}), c.formula);
  }
  // The numbers read before the one that stopped the run are kept.
  EXPECT_EQ(RecordWith({{box::kFrictionAngle, "x"}}).inputs.Df, 1.2f);
}

// Each limit of the method names the inputs that lead to it; a huge height
// is the height's doing.
TEST(DesignRecord, LimitNoticesNameTheInputsThatLeadThere) {
  const DesignRecord tall = RecordWith({{box::kHeight, "1e30"}});
  EXPECT_EQ(tall.limit, MethodLimit::TotalHeight);
  EXPECT_NE(tall.notice.find(wall_text::kHeightName), std::string::npos);
  EXPECT_EQ(tall.notice.find(wall_text::kFrictionAngleName), std::string::npos);
  const DesignRecord cohesive = RecordWith({{box::kCohesion, "3"}});
  EXPECT_EQ(cohesive.limit, MethodLimit::NegativeOverturning);
  EXPECT_NE(cohesive.notice.find(wall_text::kCohesionName), std::string::npos);
}

// The note a row of the load derivation carries, empty for none.
std::string NoteOf(const std::vector<DerivationRow>& rows, std::string_view symbol) {
  for (const DerivationRow& row : rows) {
    if (row.symbol == symbol) return row.note;
  }
  ADD_FAILURE() << "no row " << symbol;
  return {};
}

// The defaults (by hand above) take Kg at its floor, 1700 x 0.27119 = 461 <
// 480, and Ps at zero, as q = 0 leaves ps x Htot - cT = 0 - 2083.1 < 0: the
// two rows say so. With gamma 2 and q 2: Kg = 2000 x 0.27119 = 542.4 > 480,
// hs = 2 x 1000/2000 = 1, ps x Htot - cT = 542.4 x 4.2 - 2083.1 = 194.9 > 0,
// and neither row has a note.
TEST(LoadDerivation, NotesTheFloorOfKgAndPsTakenAtZero) {
  const std::vector<DerivationRow> defaults = LoadDerivation(RecordWith({}), NumberFormat{});
  EXPECT_EQ(NoteOf(defaults, "Kg"), "کمینه 480 گرفته شد");
  EXPECT_EQ(NoteOf(defaults, "Ps"), "منفی شد و صفر گرفته شد");
  EXPECT_EQ(NoteOf(defaults, "Ka"), "");
  const std::vector<DerivationRow> heavier =
      LoadDerivation(RecordWith({{box::kUnitWeight, "2"}, {box::kSurcharge, "2"}}), NumberFormat{});
  EXPECT_EQ(NoteOf(heavier, "Kg"), "");
  EXPECT_EQ(NoteOf(heavier, "Ps"), "");
}

// The program's faces lack the math symbols: formulas keep to ASCII relations.
TEST(DesignRecord, FormulasUseOnlyAsciiRelations) {
  for (const std::vector<BoxText>& changes :
       std::vector<std::vector<BoxText>>{{},
                                         {{box::kBaseFriction, "0.2"}},
                                         {{box::kSizeFactor, "0.1"}},
                                         {{box::kAllowablePressure, "0.4"}}}) {
    const DesignRecord r = RecordWith(changes);
    for (const CheckRow& row : CheckRows(r)) {
      const std::string formula = CheckFormula(r, row, {});
      for (const char* symbol : {"≥", "≤", "√", "−"})
        EXPECT_EQ(formula.find(symbol), std::string::npos) << formula;
    }
  }
}

struct Smallest {
  const char* name;
  std::vector<BoxText> changes;
  NumberFormat format;
  std::optional<int> tenths;
  bool needsKey;
  std::optional<int> tenthsWithoutKey;
  friend void PrintTo(const Smallest& c, std::ostream* os) { *os << c.name; }
};

class SmallestSizeFactorSearch : public testing::TestWithParam<Smallest> {};

TEST_P(SmallestSizeFactorSearch, FindsTheFirstFactorWhoseRunCompletes) {
  const Smallest& wall = GetParam();
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  for (const auto& [box, text] : wall.changes) boxes.texts[box] = text;
  const RecordingBoxes typed = boxes;
  const SmallestSizeFactor found = FindSmallestSizeFactor(boxes, wall.format);
  EXPECT_EQ(found.tenths, wall.tenths);
  EXPECT_EQ(found.needsKey, wall.needsKey);
  EXPECT_EQ(found.tenthsWithoutKey, wall.tenthsWithoutKey);
  EXPECT_EQ(boxes.texts, typed.texts);  // the window's boxes are only read
  EXPECT_TRUE(boxes.writes.empty());
  // The window itself agrees: the factor completes, a tenth less does not.
  if (wall.tenths) {
    std::vector<BoxText> at = wall.changes;
    at.push_back({box::kSizeFactor, SizeFactorText(*wall.tenths, wall.format)});
    EXPECT_EQ(RunDesignWith(at, wall.format).Text(box::kMessageLine), wall_text::MsgComplete);
    at.back().second = SizeFactorText(*wall.tenths - 1, wall.format);
    EXPECT_NE(RunDesignWith(at, wall.format).Text(box::kMessageLine), wall_text::MsgComplete);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SmallestSizeFactorSearch,
    testing::Values(Smallest{"Defaults", {}, {}, 5, false, 5},
                    Smallest{"DefaultsInACommaLocale",
                             {{box::kUnitWeight, "1,7"},
                              {box::kAllowablePressure, "2,4"},
                              {box::kFrostDepth, "1,2"},
                              {box::kBaseFriction, "0,6"},
                              {box::kCohesion, "0,2"}},
                             {","},
                             5,
                             false,
                             5},
                    // mu = 0.2: FSs is about 1.35 for every k below 2.2, where B stays 2.52;
                    // at k = 2.1, t = 0.882 and sumW = 15855, FSs = 0.2 x 15855/2150.5 = 1.47;
                    // at k = 2.2, Bt = Int(1.5 x 0.918 x 2.2) = 3 > 2.52, t = 0.924,
                    // sumW = 9467 + 344 + 6653 + 2359 = 18823, FSs = 1.75: no key.
                    Smallest{
                        "LowBaseFrictionNeedsAKey", {{box::kBaseFriction, "0.2"}}, {}, 5, true, 22},
                    // The soil over the heel alone presses about 1700 x 3.8 = 0.65 kg/cm2.
                    Smallest{"SoftGroundNoneUpToFive",
                             {{box::kAllowablePressure, "0.3"}},
                             {},
                             std::nullopt,
                             false,
                             std::nullopt}),
    CaseName<Smallest>);

// An input other than k that stops every run is named, not taken for a wall
// that no factor completes; a size factor that is no number is replaced by
// the candidates and found all the same.
TEST(SmallestSizeFactor, AnotherInvalidInputIsNamedNotSearchedPast) {
  const struct {
    const char* box;
    const char* text;
    const char* blockedBy;
  } kCases[] = {{box::kHeight, "-3", box::kHeight},
                {box::kFrictionAngle, "x", box::kFrictionAngle},
                {box::kSurcharge, "-1", box::kSurcharge},
                {box::kSizeFactor, "x", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    RecordingBoxes boxes = RecordingBoxes::WithDefaults();
    boxes.texts[c.box] = c.text;
    const SmallestSizeFactor found = FindSmallestSizeFactor(boxes, {});
    EXPECT_EQ(found.blockedBy, c.blockedBy);
    EXPECT_EQ(found.tenths.has_value(), found.blockedBy.empty());
  }
}

TEST(SizeFactorText, ShortestFormInTheUsersFormat) {
  EXPECT_EQ(SizeFactorText(10, {}), "1");
  EXPECT_EQ(SizeFactorText(13, {}), "1.3");
  EXPECT_EQ(SizeFactorText(1, {","}), "0,1");
  EXPECT_EQ(SizeFactorText(50, {"٫"}), "5");
}

}  // namespace
