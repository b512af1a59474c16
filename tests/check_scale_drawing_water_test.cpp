// The wall drawn to scale with water behind it and in an earthquake: the
// water's diagram stacked on the earth's sets how far the lateral diagrams
// reach (and so the scale and the labels beyond them), the water's level is
// named, and the increment's figure stands at its top.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "practice_check/check_scale_drawing.h"
#include "practice_check/scale_drawing.h"
#include "tests/practice_check_fixture.h"

namespace {

bool HasLabel(const ScaleDrawing& d, const std::string& words) {
  return std::any_of(d.labels.begin(), d.labels.end(),
                     [&](const LabelRow& row) { return row.words == words; });
}

// A diagram from 0 at y = 4 to 2 t/m2 at y = 0, and the water's from 0 at
// y = 2 to 2 at the base: at y = 1 the earth's is 1.5; stacked, the base
// reaches 2 + 2 = 4; beside an increment of 0.5 the lateral reach is 4, and
// the scale draws 4 t/m2 as 0.22 x 5 m = 1.1 m: 0.275 m per t/m2.
TEST(ScaleDrawingWater, TheWatersDiagramStacksOnTheEarths) {
  CheckDrawing g;
  g.earthPressure = {{4, 0}, {0, 2}};
  g.waterPressure = {{2, 0}, {0, 2}};
  g.seismicIncrement = {{4, 0.5}, {0, 0.125}};
  EXPECT_DOUBLE_EQ(PressureAt(g.earthPressure, 1), 1.5);
  EXPECT_DOUBLE_EQ(PressureAt(g.earthPressure, 5), 0);  // above the diagram
  EXPECT_DOUBLE_EQ(PressureAt(g.waterPressure, 3), 0);  // above the water
  EXPECT_DOUBLE_EQ(LateralReach(g), 4);
  EXPECT_DOUBLE_EQ(PressureScaleOf(g, 5), 0.275);
  // An increment wider than the static diagrams sets the reach.
  g.seismicIncrement = {{4, 5}, {0, 1.25}};
  EXPECT_DOUBLE_EQ(LateralReach(g), 5);
}

// The defaults' wall, water 2 m above the underside (gamma_sat = 2) and
// kh = 0.15: the earth's 1.555483 and the water's 2 t/m2 at the base reach
// 3.555483; the increment is 0.508989 at the top (E: 0.509 t/m2).
TEST(ScaleDrawingWater, TheLevelAndTheIncrementAreNamed) {
  const DesignRecord record = RecordWith();
  const PracticeCheck check = CheckToCurrentPractice(
      record, CheckTexts({{"hw", "2"}, {"gamma_sat", "2"}, {"kh", "0.15"}}), NumberFormat{});
  const ScaleDrawing d = CheckScaleDrawing(check, record, NumberFormat{});
  EXPECT_NEAR(LateralReach(d.geometry), 3.555483, kHandTolerance);
  EXPECT_TRUE(HasLabel(d, "تراز آب"));
  EXPECT_TRUE(HasLabel(d, "E: 0.509 t/m2"));
  // Drained and without an earthquake, neither.
  const PracticeCheck dry = CheckToCurrentPractice(record, CheckTexts({}), NumberFormat{});
  const ScaleDrawing plain = CheckScaleDrawing(dry, record, NumberFormat{});
  EXPECT_FALSE(HasLabel(plain, "تراز آب"));
  EXPECT_EQ(std::count_if(plain.labels.begin(), plain.labels.end(),
                          [](const LabelRow& row) { return row.words.rfind("E: ", 0) == 0; }),
            0);
}

}  // namespace
