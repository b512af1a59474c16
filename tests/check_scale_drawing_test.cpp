// The wall of the check to current practice drawn to scale, as data: the
// check's own outline, its dimension lines with the wall as checked, the
// key only when there is one, the bars at their places, and nothing for a
// check that has no figures.
#include "practice_check/check_scale_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "design/box_names.h"
#include "practice_check/practice_check.h"
#include "tests/recording_boxes.h"
#include "tests/scale_drawing_queries.h"

namespace {

struct Set {
  const char* key;
  const char* text;
};

// The check of the defaults' run with some of its data set.
PracticeCheck CheckWith(const DesignRecord& record, const std::vector<Set>& set) {
  CheckDataTexts texts;
  for (const Set& s : set) texts[CheckDatumIndex(s.key)] = s.text;
  return CheckToCurrentPractice(record, texts, NumberFormat{});
}

DesignRecord Defaults() {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  return DesignWall(boxes, NumberFormat{});
}

constexpr double kMetreTolerance = 0.001;

}  // namespace

// B 260, toe 80, stem 30 at the top and 45.5 at the base, t the method's
// 42: the heel is 260 - 80 - 45.5 = 134.5 cm; a key 40 deep and 35 wide
// under the stem's front face, 0.80 m from the toe.
TEST(CheckScaleDrawing, DimensionsAreTheWallAsChecked) {
  const DesignRecord record = Defaults();
  const PracticeCheck check = CheckWith(record, {{"B_check_cm", "260"},
                                                 {"toe_check_cm", "80"},
                                                 {"stem_base_cm", "45.5"},
                                                 {"key_depth_cm", "40"},
                                                 {"key_width_cm", "35"}});
  ASSERT_TRUE(check.outcome == CheckOutcome::Complete || check.outcome == CheckOutcome::Failed)
      << check.notice;
  const ScaleDrawing d = CheckScaleDrawing(check, record, NumberFormat{});
  ASSERT_TRUE(d.HasWall());
  for (const char* text : {"260cm", "80cm", "45.5cm", "134.5cm", "42cm", "30cm", "40cm", "35cm"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(HasDimension(d, text));
  }
  ASSERT_EQ(d.geometry.key.size(), 4u);
  EXPECT_NEAR(d.geometry.key[0].x, 0.80, kMetreTolerance);
  EXPECT_NEAR(d.geometry.key[1].x, 1.15, kMetreTolerance);
  EXPECT_NEAR(d.geometry.key[2].y, -0.40, kMetreTolerance);
  // The key's dimension lines stand below the underside, the base-pressure
  // diagram below the key.
  EXPECT_LT(d.baseDiagramTop, -0.40);
  // The ground in front at the frost depth, 1.2 m.
  EXPECT_NEAR(d.groundLevel, 1.2, kMetreTolerance);
}

// The defaults' check: no key, no surcharge; the stem's, heel's and toe's
// bars stand on the drawing as the steel table gives them.
TEST(CheckScaleDrawing, BarsAreTheSteelTables) {
  const DesignRecord record = Defaults();
  const PracticeCheck check = CheckWith(record, {});
  const ScaleDrawing d = CheckScaleDrawing(check, record, NumberFormat{});
  ASSERT_TRUE(d.HasWall());
  EXPECT_TRUE(d.geometry.key.empty());
  EXPECT_EQ(d.surcharge, 0);
  std::vector<std::string> expected;
  for (const SteelRow& row : check.steel) {
    if (row.id == SteelId::Stem || row.id == SteelId::Heel || row.id == SteelId::Toe)
      expected.push_back(row.bars);
  }
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(SteelWords(d), expected);
  // The method's wall: B 252, toe 84, heel 126 cm.
  for (const char* text : {"252cm", "84cm", "126cm"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(HasDimension(d, text));
  }
}

// A refused wall (a stem thinner at its base than at its top) and a run
// that gave no B and t draw nothing.
TEST(CheckScaleDrawing, NothingWithoutFigures) {
  const DesignRecord record = Defaults();
  EXPECT_FALSE(
      CheckScaleDrawing(CheckWith(record, {{"stem_base_cm", "20"}}), record, NumberFormat{})
          .HasWall());
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.texts[box::kSizeFactor] = "6";
  const DesignRecord stopped = DesignWall(boxes, NumberFormat{});
  EXPECT_FALSE(CheckScaleDrawing(CheckWith(stopped, {}), stopped, NumberFormat{}).HasWall());
}

// The defaults' soil pressure under the base, drawn at the toe and at the
// heel of a wall 2.52 m wide (the method's B, and the check's wall the
// same): each figure stands at the end of its ordinate, below the diagram's
// line and lower for the larger pressure, and outside the diagram, the
// toe's to its left and the heel's to its right. So in the method's drawing
// (4.33 t/m2 at the toe, 7.2 at the heel) and in the check's, whose larger
// pressure is at the toe.
TEST(ScaleDrawings, BasePressureFiguresStandOutsideTheDiagram) {
  const DesignRecord record = Defaults();
  const struct {
    const char* drawing;
    ScaleDrawing d;
  } drawings[] = {
      {"the method's", MethodScaleDrawing(record, NumberFormat{})},
      {"the check's", CheckScaleDrawing(CheckWith(record, {}), record, NumberFormat{})},
  };
  for (const auto& [name, d] : drawings) {
    SCOPED_TRACE(name);
    const std::vector<LabelRow> figures = BasePressureFigures(d);
    ASSERT_EQ(figures.size(), 2u);
    const LabelRow& toe = figures[0];
    const LabelRow& heel = figures[1];
    EXPECT_NEAR(toe.at.x, 0, kMetreTolerance);
    EXPECT_NEAR(heel.at.x, 2.52, kMetreTolerance);
    ASSERT_EQ(d.geometry.basePressure.size(), 2u);
    const bool largerAtToe =
        d.geometry.basePressure.front().pressure > d.geometry.basePressure.back().pressure;
    EXPECT_EQ(toe.at.y < heel.at.y, largerAtToe);
    EXPECT_EQ(toe.anchor, LabelAnchor::End);
    EXPECT_LT(toe.text.x, toe.at.x);
    EXPECT_EQ(heel.anchor, LabelAnchor::Start);
    EXPECT_GT(heel.text.x, heel.at.x);
    EXPECT_EQ(toe.text.y, toe.at.y);
    EXPECT_EQ(heel.text.y, heel.at.y);
  }
}

namespace {

// A strip and a line load behind the wall: named above the heel's end, and
// their pressure drawn on the earth's diagram, its figures at its corners
// only (the curve's points carry none); the battered front's top corner.
TEST(CheckScaleDrawing, NamesTheStripAndLineLoadsAndDrawsTheirPressure) {
  const DesignRecord record = Defaults();
  const PracticeCheck check = CheckWith(record, {{"strip1_q", "2"},
                                                 {"strip1_b_m", "1"},
                                                 {"strip1_a_m", "0.5"},
                                                 {"line2_Q", "3"},
                                                 {"line2_a_m", "2.1"},
                                                 {"stem_front_batter_cm", "5"}});
  const ScaleDrawing drawing = CheckScaleDrawing(check, record, NumberFormat{});
  std::vector<std::string> words;
  for (const LabelRow& label : drawing.labels) words.push_back(label.words);
  for (const char* named : {"strip q = 2 t/m2, b = 1 m, a = 0.5 m", "line Q = 3 t/m, a = 2.1 m"}) {
    EXPECT_NE(std::find(words.begin(), words.end(), named), words.end()) << named;
  }
  const std::vector<PressureOrdinate>& earth = drawing.geometry.earthPressure;
  EXPECT_GT(earth.size(), 20u);
  std::size_t figures = 0;
  // On the back's diagram (beyond x = B): the top's (the strip's pressure
  // is 0 at z = 0 for a > 0) has none, the foot's one.
  for (const LabelRow& label : drawing.labels) {
    figures += label.pressure && label.at.x > check.wall.B ? 1 : 0;
  }
  EXPECT_EQ(figures, 1u);
  EXPECT_NEAR(drawing.geometry.stem[3].x, 0.84 + 0.05, kMetreTolerance);
}

}  // namespace

// A stem 14.8 cm thick at its base under the defaults' 4.2 m of earth is too
// thin for its moment (no root for As): its steel row has no bars, and the
// drawing names none there, where a label with no words pointed at the
// stem; the heel's and the toe's bars stand as the steel table gives them.
TEST(CheckScaleDrawing, NoLabelForASectionWithoutBars) {
  const DesignRecord record = Defaults();
  const PracticeCheck check = CheckWith(record, {{"stem_top_cm", "14"}, {"stem_base_cm", "14.8"}});
  const ScaleDrawing d = CheckScaleDrawing(check, record, NumberFormat{});
  ASSERT_TRUE(d.HasWall()) << check.notice;
  const SteelRow* stem = check.SteelOf(SteelId::Stem);
  ASSERT_NE(stem, nullptr);
  ASSERT_EQ(stem->bars, "");
  std::vector<std::string> expected;
  for (const SteelId id : {SteelId::Heel, SteelId::Toe}) {
    const SteelRow* row = check.SteelOf(id);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->bars, "");
    expected.push_back(row->bars);
  }
  EXPECT_EQ(SteelWords(d), expected);
}
