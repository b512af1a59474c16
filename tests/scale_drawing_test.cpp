// The wall drawn to scale, as data: its outline against the run's
// dimensions, the key only when the run asked for one, the pressures' ends
// and the figures of its dimension lines and bars.
#include "practice_check/scale_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/box_names.h"
#include "tests/recording_boxes.h"
#include "tests/scale_drawing_queries.h"

namespace {

using Change = std::pair<std::string, std::string>;

DesignRecord DesignWith(const std::vector<Change>& changes) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  for (const auto& [box, text] : changes) boxes.texts[box] = text;
  return DesignWall(boxes, NumberFormat{});
}

// Lengths are compared to the hand figures to the millimetre; pressures to
// 0.01 t/m2.
constexpr double kMetreTolerance = 0.001;
constexpr double kPressureTolerance = 0.01;

void ExpectPoints(const std::vector<WallPoint>& points, const std::vector<WallPoint>& expected) {
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(points[i].x, expected[i].x, kMetreTolerance);
    EXPECT_NEAR(points[i].y, expected[i].y, kMetreTolerance);
  }
}

}  // namespace

// The defaults: Htot = 3 + 1.2 = 4.2 m, t = 0.1 x 4.2 = 0.42 m, B = Bmin =
// 0.6 x 4.2 = 2.52 m (each a little below, Htot being single precision);
// the toe B/2 - t = 0.84 m from the toe end to the stem's front face, the
// stem 0.42 m at its base and 0.30 m at its top, so the heel is 1.26 m.
TEST(MethodWallGeometry, OutlineIsTheRunsFootingAndStem) {
  const DesignRecord record = DesignWith({});
  const CheckDrawing g = MethodWallGeometry(record);
  ExpectPoints(g.footing, {{0, 0}, {2.52, 0}, {2.52, 0.42}, {0, 0.42}});
  ExpectPoints(g.stem, {{0.84, 0.42}, {1.26, 0.42}, {1.14, 4.2}, {0.84, 4.2}});
  EXPECT_TRUE(g.key.empty());
  ExpectPoints(g.backfill, {{1.14, 4.2}, {2.52, 4.2}});
  // q = 0: no surcharge pressure at the top; Kg at its floor of 480 kg/m3
  // (1700 x Ka 0.271 = 461 is below it), so 480 x 4.2 = 2016 kg/m2 at the
  // underside, 2.02 t/m2.
  ASSERT_EQ(g.earthPressure.size(), 2u);
  EXPECT_NEAR(g.earthPressure[0].at, 4.2, kMetreTolerance);
  EXPECT_NEAR(g.earthPressure[0].pressure, 0, kPressureTolerance);
  EXPECT_NEAR(g.earthPressure[1].at, 0, kMetreTolerance);
  EXPECT_NEAR(g.earthPressure[1].pressure, 2.016, kPressureTolerance);
  // The resultant lies on the heel side (e about -0.1 m): qmax under the
  // toe about 0.43 kg/cm2 (4.3 t/m2), qmin under the heel about 0.72 (7.2).
  ASSERT_EQ(g.basePressure.size(), 2u);
  EXPECT_EQ(g.basePressure[0].at, 0);
  EXPECT_NEAR(g.basePressure[1].at, 2.52, kMetreTolerance);
  EXPECT_NEAR(g.basePressure[0].pressure, 4.3, 0.1);
  EXPECT_NEAR(g.basePressure[1].pressure, 7.2, 0.1);
  EXPECT_LT(g.basePressure[0].pressure, g.basePressure[1].pressure);
}

// mu = 0.2: FSs about 1.35 < 1.5 asks for a key of Int(2/3 x 100 x t) = 27
// cm, as deep as wide, its front face under the stem's front face.
TEST(MethodWallGeometry, KeyOnlyWhenTheRunAskedForOne) {
  const CheckDrawing g = MethodWallGeometry(DesignWith({{box::kBaseFriction, "0.2"}}));
  ExpectPoints(g.key, {{0.84, 0}, {1.11, 0}, {1.11, -0.27}, {0.84, -0.27}});
}

// qa = 0.4: bearing fails, yet B and t and the soil pressures were computed
// and are drawn; nothing of the sections is.
TEST(MethodWallGeometry, StoppedDesignDrawsWhatItsRunComputed) {
  const DesignRecord record = DesignWith({{box::kAllowablePressure, "0.4"}});
  const ScaleDrawing d = MethodScaleDrawing(record, NumberFormat{});
  ASSERT_TRUE(d.HasWall());
  ExpectPoints(d.geometry.footing, {{0, 0}, {2.52, 0}, {2.52, 0.42}, {0, 0.42}});
  EXPECT_EQ(d.geometry.basePressure.size(), 2u);
  EXPECT_TRUE(SteelWords(d).empty());
  EXPECT_TRUE(HasDimension(d, "252cm"));
}

// k = 6 stops before the proportions: nothing to draw.
TEST(MethodWallGeometry, NoWallWithoutProportions) {
  EXPECT_FALSE(MethodScaleDrawing(DesignWith({{box::kSizeFactor, "6"}}), NumberFormat{}).HasWall());
}

// The dimension lines carry the window's figures: toe 84, stem base 42,
// heel 126, B 252 (B x 100 + 1 = 252.99... truncated), t 42; H and Df as
// their labels; the bars carry the areas of the window's boxes.
TEST(MethodScaleDrawing, FiguresAreTheWindowsFigures) {
  const ScaleDrawing d = MethodScaleDrawing(DesignWith({}), NumberFormat{});
  for (const char* text : {"84cm", "42cm", "126cm", "252cm", "30cm", "H = 3 m", "Df = 1.2 m"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(HasDimension(d, text));
  }
  EXPECT_NEAR(d.groundLevel, 1.2, kMetreTolerance);
  EXPECT_EQ(d.surcharge, 0);
  // The stem at 0.5, 0.8 and 1.0 of its height, the heel and the toe, then
  // the horizontal steel's two thirds and one third of 9 cm2/m.
  const std::vector<std::string> steel = SteelWords(d);
  for (const char* area :
       {"1.28  cm2/m", "4.72  cm2/m", "8.67  cm2/m", "3.63  cm2/m", "6  cm2/m", "3  cm2/m"}) {
    SCOPED_TRACE(area);
    EXPECT_NE(std::find(steel.begin(), steel.end(), area), steel.end());
  }
}

// q = 1 t/m2 with c = 0: the surcharge is drawn, and its pressure stands at
// the top of the back: hs = 1000/1700 = 0.588 m, ps = 480 x 0.588 = 282
// kg/m2, 0.282 t/m2.
TEST(MethodScaleDrawing, SurchargeOnlyWhenThereIsOne) {
  const ScaleDrawing d = MethodScaleDrawing(
      DesignWith({{box::kSurcharge, "1"}, {box::kCohesion, "0"}}), NumberFormat{});
  EXPECT_EQ(d.surcharge, 1);
  ASSERT_FALSE(d.geometry.earthPressure.empty());
  EXPECT_NEAR(d.geometry.earthPressure[0].pressure, 0.282, 0.001);
  const bool labelled = std::any_of(d.labels.begin(), d.labels.end(),
                                    [](const LabelRow& row) { return row.words == "q = 1 t/m2"; });
  EXPECT_TRUE(labelled);
}
