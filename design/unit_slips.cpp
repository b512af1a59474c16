#include "design/unit_slips.h"

#include <algorithm>

#include "design/box_names.h"
#include "design/design_data.h"
#include "design/design_inputs.h"
#include "design/messages.h"

namespace {

bool Breaks(const UnitSlipRule& rule, double value) {
  switch (rule.side) {
    case SlipSide::Below:
      return value < rule.threshold;
    case SlipSide::Above:
      return value > rule.threshold;
    case SlipSide::BetweenZeroAnd:
      return value > 0 && value < rule.threshold;
  }
  return false;
}

// The warning of `rule` for the number read from its box, if it breaks it.
std::optional<UnitSlipWarning> Judged(const UnitSlipRule& rule, const Parsed<float>& parsed) {
  if (parsed.status != ParseStatus::Ok || !Breaks(rule, parsed.value)) return std::nullopt;
  return UnitSlipWarning{
      rule.box,
      "مقدار «" + std::string(InputLabelWords(rule.box)) + "» " + std::string(rule.warning),
      UnitSlipName(rule)};
}

}  // namespace

const std::vector<UnitSlipRule>& UnitSlipRules() {
  static const std::vector<UnitSlipRule> kRules = {
      {box::kYieldStress, SlipSide::Below, 1000,
       "کمتر از 1000 است و به مگاپاسکال می‌ماند؛ برنامه کیلوگرم بر سانتی‌متر مربع می‌گیرد (مثلاً 4000)"},
      // 40000 for 4000 gives a complete design with a tenth of the steel.
      {box::kYieldStress, SlipSide::Above, 7000,
       "بیشتر از 7000 است و بالاتر از اندازه معمول؛ صفری اضافه تایپ شده است؟ (مثلاً 4000)"},
      {box::kConcreteStrength, SlipSide::Below, 50,
       "کمتر از 50 است و به مگاپاسکال می‌ماند؛ برنامه کیلوگرم بر سانتی‌متر مربع می‌گیرد (مثلاً 210)"},
      {box::kConcreteStrength, SlipSide::Above, 700,
       "بیشتر از 700 است و بالاتر از اندازه معمول؛ صفری اضافه تایپ شده است؟ (مثلاً 210)"},
      {box::kUnitWeight, SlipSide::Above, 3,
       "بیشتر از 3 است و به کیلونیوتن بر متر مکعب می‌ماند؛ برنامه تن بر متر مکعب می‌گیرد (مثلاً 1.8)"},
      {box::kAllowablePressure, SlipSide::Above, 10,
       "بیشتر از 10 است و به تن بر متر مربع یا کیلوپاسکال می‌ماند؛ برنامه کیلوگرم بر سانتی‌متر مربع می‌گیرد (مثلاً 2)"},
      {box::kCohesion, SlipSide::Above, 5,
       "بیشتر از 5 است و به تن بر متر مربع یا کیلوپاسکال می‌ماند؛ برنامه کیلوگرم بر سانتی‌متر مربع می‌گیرد (مثلاً 0.2)"},
      {box::kHeight, SlipSide::Above, 20,
       "بیشتر از 20 است و به واحدی جز متر می‌ماند؛ برنامه متر می‌گیرد (مثلاً 3)"},
      {box::kFrictionAngle, SlipSide::BetweenZeroAnd, 1,
       "میان 0 و 1 است و به رادیان می‌ماند؛ برنامه درجه می‌گیرد (مثلاً 30)"},
      // Beyond the usual range whatever the unit: a slip of the keyboard (a
      // zero too many, a decimal mark dropped) that still gives a plausible wall.
      {box::kSurcharge, SlipSide::Above, 50,
       "بیشتر از 50 است و بالاتر از اندازه معمول؛ به کیلوگرم بر متر مربع می‌ماند؟ برنامه تن بر متر مربع می‌گیرد (مثلاً 1)"},
      {box::kFrostDepth, SlipSide::Above, 5,
       "بیشتر از 5 است و بالاتر از اندازه معمول؛ به سانتی‌متر می‌ماند؟ برنامه متر می‌گیرد (مثلاً 1.2)"},
      {box::kBaseFriction, SlipSide::Above, 1,
       "بیشتر از 1 است و بالاتر از اندازه معمول؛ ممیز جا افتاده است؟ (مثلاً 0.6)"},
      // A footing a few centimetres thick and wide. Zero and below are
      // refused by the run itself, with a notice of their own.
      {box::kSizeFactor, SlipSide::BetweenZeroAnd, 0.3,
       "کمتر از 0.3 است و پایین‌تر از اندازه معمول؛ ضخامت و عرض پایه تنها چند سانتی‌متر می‌شود؛ ممیز جابه‌جا شده است؟ (مثلاً 1)"},
  };
  return kRules;
}

std::string UnitSlipName(const UnitSlipRule& rule) {
  const DesignDatum* datum = DatumOf(rule.box);
  return std::string(datum ? datum->symbol : rule.box) +
         (rule.side == SlipSide::Above ? "_high" : "_low");
}

std::vector<std::string_view> UnitSlipBoxes() {
  std::vector<std::string_view> boxes;
  for (const UnitSlipRule& rule : UnitSlipRules()) {
    if (std::find(boxes.begin(), boxes.end(), rule.box) == boxes.end()) boxes.push_back(rule.box);
  }
  return boxes;
}

std::optional<UnitSlipWarning> UnitSlipFor(std::string_view box, std::string_view text,
                                           const NumberFormat& format) {
  std::optional<Parsed<float>> parsed;
  for (const UnitSlipRule& rule : UnitSlipRules()) {
    if (rule.box != box) continue;
    // Read as the design run reads it, so the warning speaks of the same number.
    if (!parsed) parsed = ParseSingle(text, format);
    // A box's rules lie on its two sides: one at most is broken.
    if (auto warning = Judged(rule, *parsed)) return warning;
  }
  return std::nullopt;
}

std::vector<UnitSlipWarning> UnitSlipWarnings(const Boxes& boxes, const NumberFormat& format) {
  std::vector<UnitSlipWarning> warnings;
  for (const UnitSlipRule& rule : UnitSlipRules()) {
    if (auto warning = Judged(rule, ParseSingle(boxes.Text(rule.box), format))) {
      warnings.push_back(std::move(*warning));
    }
  }
  return warnings;
}
