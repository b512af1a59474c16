#include "design/sensitivity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/box_names.h"
#include "design/design_data.h"
#include "design/design_record.h"
#include "design/input_copy.h"

namespace {

// The soil data whose uncertainty an engineer weighs, in the order shown.
constexpr const char* kData[] = {box::kFrictionAngle, box::kUnitWeight,   box::kSurcharge,
                                 box::kCohesion,      box::kBaseFriction, box::kAllowablePressure};

// The three margins of a run, each only when the run computed it.
SafetyFactors FactorsOf(const DesignRecord& r) {
  SafetyFactors factors;
  const auto keep = [&factors](SafetyFactor factor, double value) {
    if (std::isfinite(value)) factors[static_cast<int>(factor)] = value;
  };
  keep(SafetyFactor::Overturning, r.stability.FSo);
  keep(SafetyFactor::Sliding, r.sliding.FSs);
  if (std::isfinite(r.stability.qBearing) && r.inputs.qa > 0) {
    keep(SafetyFactor::Bearing, r.stability.qBearing / r.inputs.qa);
  }
  return factors;
}

SafetyFactors RunWith(InputCopy& boxes, std::string_view box, double value,
                      const NumberFormat& format) {
  boxes.Set(box, DoubleText(value, format));
  return FactorsOf(DesignWall(boxes, format));
}

}  // namespace

std::string_view SafetyFactorSymbol(SafetyFactor factor) {
  switch (factor) {
    case SafetyFactor::Overturning:
      return "MR/MO";
    case SafetyFactor::Sliding:
      return "FSs";
    case SafetyFactor::Bearing:
      return "max(qmax, qmin)/10000/qa";
  }
  return "";
}

std::string_view SafetyFactorName(SafetyFactor factor) {
  switch (factor) {
    case SafetyFactor::Overturning:
      return "ضریب اطمینان واژگونی";
    case SafetyFactor::Sliding:
      return "ضریب اطمینان لغزش";
    case SafetyFactor::Bearing:
      return "نسبت بیشترین فشار خاک به فشار مجاز";
  }
  return "";
}

Sensitivity ComputeSensitivity(const Boxes& typed, const NumberFormat& format) {
  Sensitivity sensitivity;
  InputCopy boxes(typed);
  sensitivity.typed = FactorsOf(DesignWall(boxes, format));
  for (const char* box : kData) {
    const std::string text = typed.Text(box);
    const Parsed<double> parsed = ParseDouble(text, format);
    if (parsed.status != ParseStatus::Ok) continue;
    if (parsed.value == 0) {
      sensitivity.zero.push_back(box);
      continue;
    }
    DatumSensitivity row{box, DatumOf(box)->symbol, parsed.value, {}, {}};
    row.lower = RunWith(boxes, box, parsed.value * 0.9, format);
    row.higher = RunWith(boxes, box, parsed.value * 1.1, format);
    boxes.Set(box, text);
    sensitivity.data.push_back(row);
  }
  return sensitivity;
}

double Spread(const DatumSensitivity& datum, SafetyFactor factor, const SafetyFactors& typed) {
  const int i = static_cast<int>(factor);
  const std::optional<double>& lower = datum.lower[i];
  const std::optional<double>& higher = datum.higher[i];
  if (lower && higher) return std::fabs(*higher - *lower);
  const std::optional<double>& side = lower ? lower : higher;
  if (side && typed[i]) return std::fabs(*side - *typed[i]);
  return 0;
}

std::vector<const DatumSensitivity*> TornadoOrder(const Sensitivity& sensitivity,
                                                  SafetyFactor factor) {
  std::vector<const DatumSensitivity*> order;
  for (const DatumSensitivity& datum : sensitivity.data) order.push_back(&datum);
  std::stable_sort(
      order.begin(), order.end(), [&](const DatumSensitivity* a, const DatumSensitivity* b) {
        return Spread(*a, factor, sensitivity.typed) > Spread(*b, factor, sensitivity.typed);
      });
  return order;
}
