#include "design/sensitivity.h"

#include <gtest/gtest.h>

#include "design/box_names.h"
#include "tests/recording_boxes.h"

namespace {

const DatumSensitivity* Find(const Sensitivity& s, std::string_view symbol) {
  for (const DatumSensitivity& datum : s.data) {
    if (datum.symbol == symbol) return &datum;
  }
  return nullptr;
}

constexpr int kOverturning = static_cast<int>(SafetyFactor::Overturning);
constexpr int kSliding = static_cast<int>(SafetyFactor::Sliding);
constexpr int kBearing = static_cast<int>(SafetyFactor::Bearing);

// At the defaults (by hand): sumW = 14526.5 kg/m, Ps + Pa = 2150.5 kg/m,
// MR/MO = 7.585, the heel edge presses 0.72028 kg/cm2, FSs = 4.053.
TEST(Sensitivity, BaseFrictionMovesOnlySlidingAndQaOnlyBearing) {
  const RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  const Sensitivity s = ComputeSensitivity(boxes, {});
  EXPECT_NEAR(*s.typed[kSliding], 4.053, 0.001);

  const DatumSensitivity* mu = Find(s, "mu");
  ASSERT_NE(mu, nullptr);
  EXPECT_EQ(mu->box, box::kBaseFriction);
  // FSs = mu x sumW / (Ps + Pa): 0.54 and 0.66 give 3.648 and 4.458.
  EXPECT_NEAR(*mu->lower[kSliding], 3.648, 0.001);
  EXPECT_NEAR(*mu->higher[kSliding], 4.458, 0.001);
  EXPECT_NEAR(*mu->lower[kOverturning], 7.585, 0.002);
  EXPECT_NEAR(*mu->higher[kOverturning], 7.585, 0.002);

  const DatumSensitivity* qa = Find(s, "qa");
  ASSERT_NE(qa, nullptr);
  // 0.72028 / 2.16 and 0.72028 / 2.64.
  EXPECT_NEAR(*qa->lower[kBearing], 0.33346, 0.0001);
  EXPECT_NEAR(*qa->higher[kBearing], 0.27283, 0.0001);
  EXPECT_NEAR(*qa->lower[kSliding], 4.053, 0.001);
}

TEST(Sensitivity, ADatumOfZeroIsLeftOutAndAFactorNotReachedIsEmpty) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  // qa = 0.75 lowered to 0.675 fails bearing (0.72 kg/cm2), so that run never
  // reaches sliding: 0.72028 / 0.675 = 1.067.
  boxes.texts[box::kAllowablePressure] = "0.75";
  const Sensitivity s = ComputeSensitivity(boxes, {});
  ASSERT_EQ(s.zero.size(), 1u);
  EXPECT_EQ(s.zero[0], box::kSurcharge);
  EXPECT_EQ(Find(s, "q"), nullptr);
  const DatumSensitivity* qa = Find(s, "qa");
  ASSERT_NE(qa, nullptr);
  EXPECT_FALSE(qa->lower[kSliding].has_value());
  EXPECT_NEAR(*qa->lower[kBearing], 1.0671, 0.0001);
  EXPECT_TRUE(qa->higher[kSliding].has_value());
  EXPECT_TRUE(boxes.writes.empty());
}

TEST(Sensitivity, TornadoPutsTheLargestSpreadFirst) {
  const Sensitivity s = ComputeSensitivity(RecordingBoxes::WithDefaults(), {});
  for (int f = 0; f < kSafetyFactorCount; ++f) {
    const auto factor = static_cast<SafetyFactor>(f);
    const std::vector<const DatumSensitivity*> order = TornadoOrder(s, factor);
    ASSERT_EQ(order.size(), s.data.size());
    for (std::size_t i = 1; i < order.size(); ++i) {
      EXPECT_GE(Spread(*order[i - 1], factor, s.typed), Spread(*order[i], factor, s.typed));
    }
  }
  // qa changes neither overturning nor sliding: it comes last in both.
  EXPECT_EQ(TornadoOrder(s, SafetyFactor::Overturning).back()->symbol, "qa");
  EXPECT_EQ(TornadoOrder(s, SafetyFactor::Bearing).front()->symbol, "qa");
}

}  // namespace
