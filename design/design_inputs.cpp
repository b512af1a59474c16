#include "design/design_inputs.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/box_names.h"
#include "design/design_data.h"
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
  float DesignInputs::*field;
  PhysicalRange range;
};

// The ten numbers in the order the run reads them; Text7 (the surcharge) is
// read between Text5 and Text8 but converted later.
constexpr std::array<NumericInput, 10> kNumericInputs{{
    {box::kHeight, &DesignInputs::H, PhysicalRange::Positive},
    {box::kUnitWeight, &DesignInputs::gamma, PhysicalRange::Positive},
    {box::kConcreteStrength, &DesignInputs::fc, PhysicalRange::Positive},
    {box::kYieldStress, &DesignInputs::fy, PhysicalRange::Positive},
    {box::kAllowablePressure, &DesignInputs::qa, PhysicalRange::Positive},
    {box::kFrostDepth, &DesignInputs::Df, PhysicalRange::NotNegative},
    {box::kFrictionAngle, &DesignInputs::phi, PhysicalRange::Angle},
    {box::kBaseFriction, &DesignInputs::mu, PhysicalRange::NotNegative},
    {box::kSizeFactor, &DesignInputs::k, PhysicalRange::Positive},
    {box::kCohesion, &DesignInputs::c, PhysicalRange::NotNegative},
}};

// Whether a value lies in its physical range. -0 counts as zero.
bool InRange(double value, PhysicalRange range) {
  switch (range) {
    case PhysicalRange::Positive:
      return value > 0;
    case PhysicalRange::NotNegative:
      return value >= 0;
    case PhysicalRange::Angle:
      return value >= 0 && value < 90;
  }
  return false;
}

// The notice for a value outside its range.
std::string RangeNotice(PhysicalRange range, std::string_view name) {
  switch (range) {
    case PhysicalRange::Positive:
      return notice::NotPositive(name);
    case PhysicalRange::NotNegative:
      return notice::Negative(name);
    case PhysicalRange::Angle:
      break;
  }
  return notice::AngleOutOfRange(name);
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

// The notice that stops the run at an input, or none: first that its text
// is a number, then that the value, as the run holds it, lies in its
// physical range, then that this precision holds it: "-1e300" for a height
// is below zero before it is too large. Says in `stop`, when given, which
// box stopped the run and why.
template <typename Number>
std::optional<std::string> CheckReading(const Parsed<Number>& parsed, std::string_view box,
                                        PhysicalRange range, const NumberFormat& format,
                                        InputStop* stop) {
  const bool outsideRange =
      (parsed.status == ParseStatus::Ok || parsed.status == ParseStatus::OutOfRange) &&
      !InRange(parsed.value, range);
  if (parsed.status != ParseStatus::Ok && !outsideRange) {
    if (stop) *stop = {box, ReadingFault(parsed)};
    return ReadingNotice(parsed, InputLabelWords(box), format);
  }
  // The label's words are looked up only for a notice: every run reads
  // eleven inputs.
  if (!outsideRange) return std::nullopt;
  if (stop) *stop = {box, InputFault::OutsideRange};
  return RangeNotice(range, InputLabelWords(box));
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
    // Kept even outside its range, for the record to show what stopped the
    // run: beyond the precision, as an infinity of its sign.
    if (parsed.status == ParseStatus::Ok || parsed.status == ParseStatus::OutOfRange)
      inputs.*input.field = parsed.value;
    if (auto stops = CheckReading(parsed, input.box, input.range, format, stop))
      return StopWith(StopKind::InvalidInput, *stops, inputs);
  }
  return Continue(inputs);
}

StageResult<double> ReadSurcharge(const DesignInputs& inputs, const NumberFormat& format,
                                  InputStop* stop) {
  const Parsed<double> q = ParseDouble(inputs.surchargeText, format);
  if (auto stops = CheckReading(q, box::kSurcharge, PhysicalRange::NotNegative, format, stop)) {
    return StopWith<double>(StopKind::InvalidInput, *stops,
                            q.status == ParseStatus::Ok ? q.value : kNotReached);
  }
  return Continue(q.value);
}

std::vector<RefusedInput> RefusedInputs(const Boxes& boxes, const NumberFormat& format) {
  std::vector<RefusedInput> refused;
  for (const NumericInput& input : kNumericInputs) {
    if (auto stops = CheckReading(ParseSingle(boxes.Text(input.box), format), input.box,
                                  input.range, format, nullptr))
      refused.push_back({input.box, std::move(*stops)});
  }
  if (auto stops = CheckReading(ParseDouble(boxes.Text(box::kSurcharge), format), box::kSurcharge,
                                PhysicalRange::NotNegative, format, nullptr))
    refused.push_back({box::kSurcharge, std::move(*stops)});
  return refused;
}

double RangeBoundPassed(std::string_view box, double value) {
  for (const NumericInput& input : kNumericInputs) {
    if (input.box == box && input.range == PhysicalRange::Angle && value >= 90) return 90;
  }
  return 0;
}

std::string_view InputLabelWords(std::string_view box) {
  const DesignDatum* datum = DatumOf(box);
  return datum ? datum->words : std::string_view();
}

double InputValueOf(const DesignInputs& inputs, std::string_view box) {
  for (const NumericInput& input : kNumericInputs) {
    if (input.box == box) return inputs.*input.field;
  }
  return kNotReached;
}
