#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/box_names.h"
#include "tests/practice_check_fixture.h"

namespace {

void ExpectOrdinates(const std::vector<PressureOrdinate>& actual,
                     const std::vector<PressureOrdinate>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].at, expected[i].at, kHandTolerance);
    EXPECT_NEAR(actual[i].pressure, expected[i].pressure, kHandTolerance);
  }
}

// The default wall: stem from x = 0.84 to 1.26 at its base (y = 0.42) and to
// 1.14 at its top (y = 4.2); earth pressure on x = B from 0 at the top to Ka
// gamma H' = 0.270990 x 1.7 x 4.2 = 1.934880 t/m2 at the underside; base
// pressure 6.975136 at the toe, 4.364864 at the heel end (e > 0).
TEST(PracticeCheckDrawing, TheDefaultWallsOutlineAndPressures) {
  const PracticeCheck check = CheckWith({});
  const CheckDrawing& d = check.drawing;
  ASSERT_EQ(d.stem.size(), 4u);
  EXPECT_NEAR(d.stem[1].x, 1.26, kHandTolerance);
  EXPECT_NEAR(d.stem[1].y, 0.42, kHandTolerance);
  EXPECT_NEAR(d.stem[2].x, 1.14, kHandTolerance);
  EXPECT_NEAR(d.stem[2].y, 4.2, kHandTolerance);
  EXPECT_NEAR(d.footing[2].x, 2.52, kHandTolerance);
  EXPECT_TRUE(d.key.empty());
  ASSERT_EQ(d.backfill.size(), 2u);
  EXPECT_NEAR(d.backfill[1].y, 4.2, kHandTolerance);
  ExpectOrdinates(d.earthPressure, {{4.2, 0}, {0, 1.934880}});
  ExpectOrdinates(d.basePressure, {{0, 6.975136}, {2.52, 4.364864}});
}

// An open crack (c = 0.05, z0 = 1.129989): zero down to y = 4.2 - 1.129989 =
// 3.070011, then 1.414303 t/m2 at the underside.
TEST(PracticeCheckDrawing, TheTensionCracksPressure) {
  const PracticeCheck check =
      CheckWith({{box::kCohesion, "0.05"}}, {{"backfill_cohesion", "tension_crack"}});
  ExpectOrdinates(check.drawing.earthPressure, {{4.2, 0}, {3.070011, 0}, {0, 1.414303}});
}

// The 120 cm footing whose resultant leaves the base: no base pressure.
TEST(PracticeCheckDrawing, NoBasePressureWhenTheResultantLeavesTheBase) {
  const PracticeCheck check = CheckWith({}, {{"B_check_cm", "120"}, {"toe_check_cm", "40"}});
  EXPECT_TRUE(check.drawing.basePressure.empty());
}

}  // namespace

namespace {

// Water 2 m above the underside, gamma_sat = 2: the earth pressure bends at
// the water table, 0.270990 x 1.7 x 2.2 = 1.013503, and reaches 1.013503 +
// 0.270990 x 1.0 x 2 = 1.555483 at the base; the water's own 0 to 2 t/m2.
// kh = 0.15: the increment's pressure 1.7 x 4.2 x 0.089108/5 = 0.127246 at the
// base and four times that, 0.508986, at the top.
TEST(PracticeCheckDrawing, TheWaterAndTheEarthquakesPressures) {
  const PracticeCheck check = CheckWith({}, {{"hw", "2"}, {"gamma_sat", "2"}, {"kh", "0.15"}});
  EXPECT_DOUBLE_EQ(check.drawing.waterLevel, 2);
  ExpectOrdinates(check.drawing.earthPressure, {{4.2, 0}, {2, 1.013503}, {0, 1.555483}});
  ExpectOrdinates(check.drawing.waterPressure, {{2, 0}, {0, 2}});
  ExpectOrdinates(check.drawing.seismicIncrement, {{4.2, 0.508986}, {0, 0.127246}});
  const PracticeCheck dry = CheckWith({});
  EXPECT_TRUE(std::isnan(dry.drawing.waterLevel));
  EXPECT_TRUE(dry.drawing.seismicIncrement.empty());
}

}  // namespace
