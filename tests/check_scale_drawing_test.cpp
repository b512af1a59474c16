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
