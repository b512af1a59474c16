#include "design/design_inputs.h"

#include <array>
#include <string_view>

#include "design/messages.h"
#include "design/notices.h"

namespace {

struct NumericInput {
  std::string_view box;
  std::string_view name;  // the label's words, for the notice
  float DesignInputs::*field;
};

// The ten numbers in the order the run reads them; Text7 (the surcharge) is
// read between Text5 and Text8 but converted later.
constexpr std::array<NumericInput, 10> kNumericInputs{{
    {"Text1", wall_text::kHeightName, &DesignInputs::H},
    {"Text2", wall_text::kUnitWeightName, &DesignInputs::gamma},
    {"Text3", wall_text::kConcreteStrengthName, &DesignInputs::fc},
    {"Text4", wall_text::kYieldStressName, &DesignInputs::fy},
    {"Text5", wall_text::kAllowablePressureName, &DesignInputs::qa},
    {"Text8", wall_text::kFrostDepthName, &DesignInputs::Df},
    {"Text9", wall_text::kFrictionAngleName, &DesignInputs::phi},
    {"Text10", wall_text::kBaseFrictionName, &DesignInputs::mu},
    {"Text11", wall_text::kSizeFactorName, &DesignInputs::k},
    {"Text39", wall_text::kCohesionName, &DesignInputs::c},
}};

}  // namespace

StageResult<DesignInputs> ReadDesignInputs(const Boxes& boxes, const NumberFormat& format) {
  // All eleven texts are taken first, in the window's reading order.
  std::array<std::string, 10> texts;
  for (std::size_t i = 0; i < 5; ++i) texts[i] = boxes.Text(kNumericInputs[i].box);
  DesignInputs inputs;
  inputs.surchargeText = boxes.Text("Text7");
  for (std::size_t i = 5; i < kNumericInputs.size(); ++i)
    texts[i] = boxes.Text(kNumericInputs[i].box);

  for (std::size_t i = 0; i < kNumericInputs.size(); ++i) {
    const Parsed<float> parsed = ParseSingle(texts[i], format);
    switch (parsed.status) {
      case ParseStatus::Ok:
        inputs.*kNumericInputs[i].field = parsed.value;
        break;
      case ParseStatus::NotANumber:
        return StopWith<DesignInputs>(notice::NotANumber(kNumericInputs[i].name));
      case ParseStatus::OutOfRange:
        return StopWith<DesignInputs>(notice::OutOfRange(kNumericInputs[i].name));
    }
  }
  return Continue(inputs);
}
