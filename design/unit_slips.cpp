#include "design/unit_slips.h"

#include "design/box_names.h"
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

}  // namespace

const std::vector<UnitSlipRule>& UnitSlipRules() {
  static const std::vector<UnitSlipRule> kRules = {
      {box::kYieldStress, SlipSide::Below, 1000,
       "کمتر از ۱۰۰۰ است و به مگاپاسکال می‌ماند؛ برنامه کیلوگرم بر سانتی‌متر مربع می‌گیرد (مثلاً ۴۰۰۰)"},
      {box::kConcreteStrength, SlipSide::Below, 50,
       "کمتر از ۵۰ است و به مگاپاسکال می‌ماند؛ برنامه کیلوگرم بر سانتی‌متر مربع می‌گیرد (مثلاً ۲۱۰)"},
      {box::kUnitWeight, SlipSide::Above, 3,
       "بیشتر از ۳ است و به کیلونیوتن بر متر مکعب می‌ماند؛ برنامه تن بر متر مکعب می‌گیرد (مثلاً ۱٫۸)"},
      {box::kAllowablePressure, SlipSide::Above, 10,
       "بیشتر از ۱۰ است و به تن بر متر مربع یا کیلوپاسکال می‌ماند؛ برنامه کیلوگرم بر سانتی‌متر مربع می‌گیرد (مثلاً ۲)"},
      {box::kCohesion, SlipSide::Above, 5,
       "بیشتر از ۵ است و به تن بر متر مربع یا کیلوپاسکال می‌ماند؛ برنامه کیلوگرم بر سانتی‌متر مربع می‌گیرد (مثلاً ۰٫۲)"},
      {box::kHeight, SlipSide::Above, 20,
       "بیشتر از ۲۰ است و به واحدی جز متر می‌ماند؛ برنامه متر می‌گیرد (مثلاً ۳)"},
      {box::kFrictionAngle, SlipSide::BetweenZeroAnd, 1,
       "میان ۰ و ۱ است و به رادیان می‌ماند؛ برنامه درجه می‌گیرد (مثلاً ۳۰)"},
  };
  return kRules;
}

std::optional<UnitSlipWarning> UnitSlipFor(std::string_view box, std::string_view text,
                                           const NumberFormat& format) {
  for (const UnitSlipRule& rule : UnitSlipRules()) {
    if (rule.box != box) continue;
    // Read as the design run reads it, so the warning speaks of the same number.
    const Parsed<float> parsed = ParseSingle(text, format);
    if (parsed.status != ParseStatus::Ok || !Breaks(rule, parsed.value)) return std::nullopt;
    return UnitSlipWarning{
        box, "مقدار «" + std::string(InputLabelWords(box)) + "» " + std::string(rule.warning)};
  }
  return std::nullopt;
}

std::vector<UnitSlipWarning> UnitSlipWarnings(const Boxes& boxes, const NumberFormat& format) {
  std::vector<UnitSlipWarning> warnings;
  for (const UnitSlipRule& rule : UnitSlipRules()) {
    if (auto warning = UnitSlipFor(rule.box, boxes.Text(rule.box), format)) {
      warnings.push_back(std::move(*warning));
    }
  }
  return warnings;
}
