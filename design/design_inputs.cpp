#include "design/design_inputs.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "design/box_names.h"
#include "design/messages.h"
#include "design/notices.h"

namespace {

// Where an input's value makes physical sense.
enum class PhysicalRange {
  Positive,     // > 0: a height, a unit weight, a strength, a pressure, a factor
  NotNegative,  // >= 0: a depth, a friction coefficient, a cohesion, a load
  Angle,        // 0 <= phi < 90 degrees: at 90 the earth pressure has no meaning
};

struct NumericInput {
  std::string_view box;
  std::string_view name;  // the label's words, for the notice
  float DesignInputs::*field;
  PhysicalRange range;
};

// The ten numbers in the order the run reads them; Text7 (the surcharge) is
// read between Text5 and Text8 but converted later.
constexpr std::array<NumericInput, 10> kNumericInputs{{
    {box::kHeight, wall_text::kHeightName, &DesignInputs::H, PhysicalRange::Positive},
    {box::kUnitWeight, wall_text::kUnitWeightName, &DesignInputs::gamma, PhysicalRange::Positive},
    {box::kConcreteStrength, wall_text::kConcreteStrengthName, &DesignInputs::fc,
     PhysicalRange::Positive},
    {box::kYieldStress, wall_text::kYieldStressName, &DesignInputs::fy, PhysicalRange::Positive},
    {box::kAllowablePressure, wall_text::kAllowablePressureName, &DesignInputs::qa,
     PhysicalRange::Positive},
    {box::kFrostDepth, wall_text::kFrostDepthName, &DesignInputs::Df, PhysicalRange::NotNegative},
    {box::kFrictionAngle, wall_text::kFrictionAngleName, &DesignInputs::phi, PhysicalRange::Angle},
    {box::kBaseFriction, wall_text::kBaseFrictionName, &DesignInputs::mu,
     PhysicalRange::NotNegative},
    {box::kSizeFactor, wall_text::kSizeFactorName, &DesignInputs::k, PhysicalRange::Positive},
    {box::kCohesion, wall_text::kCohesionName, &DesignInputs::c, PhysicalRange::NotNegative},
}};

// The notice for a value outside its range, or none. -0 counts as zero.
std::optional<std::string> RangeNotice(double value, PhysicalRange range, std::string_view name) {
  switch (range) {
    case PhysicalRange::Positive:
      if (!(value > 0)) return notice::NotPositive(name);
      break;
    case PhysicalRange::NotNegative:
      if (!(value >= 0)) return notice::Negative(name);
      break;
    case PhysicalRange::Angle:
      if (!(value >= 0 && value < 90)) return notice::AngleOutOfRange(name);
      break;
  }
  return std::nullopt;
}

// Why a text is no number this precision can hold.
template <typename Number>
InputFault ReadingFault(const Parsed<Number>& parsed) {
  return parsed.status == ParseStatus::OutOfRange ? InputFault::TooLarge : InputFault::NotANumber;
}

// The notice for a text that is no number this precision can hold.
template <typename Number>
std::string ReadingNotice(const Parsed<Number>& parsed, std::string_view name,
                          const NumberFormat& format) {
  if (parsed.status == ParseStatus::OutOfRange) return notice::OutOfRange(name);
  if (parsed.status == ParseStatus::ThousandsSeparator)
    return notice::ThousandsSeparator(name, format);
  return notice::NotANumber(name);
}

}  // namespace

StageResult<DesignInputs> ReadDesignInputs(const Boxes& boxes, const NumberFormat& format,
                                           InputStop* stop) {
  // All eleven texts are taken first, in the window's reading order.
  std::array<std::string, 10> texts;
  for (std::size_t i = 0; i < 5; ++i) texts[i] = boxes.Text(kNumericInputs[i].box);
  DesignInputs inputs;
  inputs.surchargeText = boxes.Text(box::kSurcharge);
  for (std::size_t i = 5; i < kNumericInputs.size(); ++i)
    texts[i] = boxes.Text(kNumericInputs[i].box);

  for (std::size_t i = 0; i < kNumericInputs.size(); ++i) {
    const NumericInput& input = kNumericInputs[i];
    const Parsed<float> parsed = ParseSingle(texts[i], format);
    if (parsed.status != ParseStatus::Ok) {
      if (stop) *stop = {input.box, ReadingFault(parsed)};
      return StopWith(StopKind::InvalidInput, ReadingNotice(parsed, input.name, format), inputs);
    }
    // Kept even outside its range, for the record to show what stopped the
    // run.
    inputs.*input.field = parsed.value;
    // The range of the value as the run holds it, in single precision.
    if (auto outside = RangeNotice(parsed.value, input.range, input.name)) {
      if (stop) *stop = {input.box, InputFault::OutsideRange};
      return StopWith(StopKind::InvalidInput, *outside, inputs);
    }
  }
  return Continue(inputs);
}

StageResult<double> ReadSurcharge(const DesignInputs& inputs, const NumberFormat& format,
                                  InputStop* stop) {
  const Parsed<double> q = ParseDouble(inputs.surchargeText, format);
  if (q.status != ParseStatus::Ok) {
    if (stop) *stop = {box::kSurcharge, ReadingFault(q)};
    return StopWith<double>(StopKind::InvalidInput,
                            ReadingNotice(q, wall_text::kSurchargeName, format), kNotReached);
  }
  if (auto outside = RangeNotice(q.value, PhysicalRange::NotNegative, wall_text::kSurchargeName)) {
    if (stop) *stop = {box::kSurcharge, InputFault::OutsideRange};
    return StopWith<double>(StopKind::InvalidInput, *outside, q.value);
  }
  return Continue(q.value);
}

double RangeBoundPassed(std::string_view box, double value) {
  for (const NumericInput& input : kNumericInputs) {
    if (input.box == box && input.range == PhysicalRange::Angle && value >= 90) return 90;
  }
  return 0;
}

std::string_view InputLabelWords(std::string_view box) {
  for (const NumericInput& input : kNumericInputs) {
    if (input.box == box) return input.name;
  }
  return box == box::kSurcharge ? wall_text::kSurchargeName : std::string_view();
}
