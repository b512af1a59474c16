#include "bars/bar_calculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "bars/bar_diameters.h"
#include "design/box_names.h"
#include "design/messages.h"
#include "design/notices.h"
#include "design/single_precision.h"
#include "design/stage_result.h"
#include "design/wall_constants.h"

namespace {

// Reads one of the calculator's numbers; a text that is no number gives the
// notice that names it by its symbol.
std::optional<std::string> ReadNumber(const std::string& text, std::string_view symbol,
                                      const NumberFormat& format, double& value) {
  const Parsed<double> parsed = ParseDouble(text, format);
  switch (parsed.status) {
    case ParseStatus::Ok:
      value = parsed.value;
      return std::nullopt;
    case ParseStatus::NotANumber:
      return notice::NotANumber(symbol);
    case ParseStatus::OutOfRange:
      return notice::OutOfRange(symbol);
    case ParseStatus::ThousandsSeparator:
      return notice::BarThousandsSeparator(symbol, format);
  }
  return notice::NotANumber(symbol);
}

// Reads a number that must be greater than zero.
std::optional<std::string> ReadPositive(const std::string& text, std::string_view symbol,
                                        const NumberFormat& format, double& value) {
  if (auto missing = ReadNumber(text, symbol, format, value)) return missing;
  if (!(value > 0)) return notice::NotPositive(symbol);
  return std::nullopt;
}

// What one press gives: the bar, its spacing and its development lengths.
struct BarFigures {
  short db = 0;          // diameter, mm
  double sFromArea = 0;  // spacing the area alone allows, whole cm
  double s = 0;          // spacing used, whole cm
  double ldTop = 0;      // development length of top bars, cm
  double ldBottom = 0;   // of bottom bars, cm
};

std::string LengthText(double length, std::string_view words, const NumberFormat& format) {
  return HundredthsText(length, format) + std::string(wall_text::kLengthUnit) + std::string(words);
}

// The whole calculation; a notice in place of the result when the data
// give none.
StageResult<BarFigures> Calculate(const std::string& fcText, const std::string& fyText, int index,
                                  const std::string& areaText, const NumberFormat& format) {
  const std::optional<short> diameter = DiameterAt(index);
  if (!diameter) return StopWith<BarFigures>(notice::kNoDiameter);
  const short db = *diameter;                             // mm
  const double Ab = (kMethodPi * std::pow(db, 2)) / 400;  // cm2

  double AsReq = 0;  // cm2/m
  if (auto missing = ReadPositive(areaText, notice::kRequiredAreaSymbol, format, AsReq)) {
    return StopWith<BarFigures>(*missing);
  }
  // Bars per metre, then the spacing in whole cm, never rounded up.
  const double sFromArea = std::floor(100 / (AsReq / Ab));
  if (!std::isfinite(sFromArea)) return StopWith<BarFigures>(notice::kBarOutOfRange);
  // Bars closer than their own diameter (s in cm, db in mm) cannot be placed.
  if (!(sFromArea * 10 > db)) {
    return StopWith<BarFigures>(db == kBarDiameters.back() ? notice::kSpacingBelowLargestDiameter
                                                           : notice::kSpacingBelowDiameter);
  }
  // Further apart the bars are no reinforcement, whatever area they give:
  // the largest spacing governs a small area.
  const double s = std::min(sFromArea, kLargestSpacing);

  double fc = 0;  // kg/cm2
  double fy = 0;  // kg/cm2
  if (auto missing = ReadPositive(fcText, notice::kConcreteStrengthSymbol, format, fc)) {
    return StopWith<BarFigures>(*missing);
  }
  if (auto missing = ReadPositive(fyText, notice::kYieldStressSymbol, format, fy)) {
    return StopWith<BarFigures>(*missing);
  }
  const double rootFc = std::sqrt(fc);
  const double barArea = (kMethodPi * std::pow(db / 10.0, 2)) / 4;  // cm2, diameter in cm
  // 0.06 x 1.4 as one double (0.08399999999999999): the 1.4 of top bars
  // is divided out again below.
  constexpr double kTopDevelopmentFactor = kDevelopmentFactor * kTopBarFactor;
  static_assert(kTopDevelopmentFactor == 0.08399999999999999);
  double ldTop = ((kTopDevelopmentFactor * barArea) * fy) / rootFc;
  // The development length is never less than 0.00798 fy, cm.
  const double leastLength = (kLeastDevelopmentFactor / 10) * fy;
  if (ldTop < leastLength) ldTop = leastLength;
  const double ldBottom = ldTop / kTopBarFactor;
  if (!AllFinite({ldTop, ldBottom})) return StopWith<BarFigures>(notice::kBarOutOfRange);

  return Continue(BarFigures{db, sFromArea, s, ldTop, ldBottom});
}

}  // namespace

BarRecord CalculateBars(Boxes& boxes, const NumberFormat& format) {
  const std::string fcText = boxes.Text(box::kConcreteStrength);
  const std::string fyText = boxes.Text(box::kYieldStress);
  const int index = boxes.SelectedIndex();
  // The area is read only once a diameter is chosen, as the calculation needs it.
  const std::string areaText = DiameterAt(index) ? boxes.Text(box::kRequiredArea) : std::string();
  const StageResult<BarFigures> result = Calculate(fcText, fyText, index, areaText, format);

  // The arrangement box is emptied first whatever follows.
  boxes.SetText(box::kBarArrangement, "");
  if (result.Stopped()) {
    // The notice stands whole in the wide box of the top length; no spacing
    // and no length of an earlier bar remains beside it.
    boxes.SetText(box::kTopLength, *result.stop);
    boxes.SetText(box::kBottomLength, "");
    return {kNotReached, kNotReached};
  }
  const BarFigures& bar = result.quantities;
  boxes.SetText(box::kBarArrangement, std::string(wall_text::kBarPrefix) + std::to_string(bar.db) +
                                          std::string(wall_text::kSpacingPrefix) +
                                          DoubleText(bar.s, format) +
                                          std::string(wall_text::kSpacingSuffix));
  boxes.SetText(box::kTopLength, LengthText(bar.ldTop / 1, wall_text::kTopLengthWords, format));
  boxes.SetText(box::kBottomLength,
                LengthText(bar.ldBottom, wall_text::kBottomLengthWords, format));
  return {bar.sFromArea, bar.s};
}

void RunBarCalculator(Boxes& boxes, const NumberFormat& format) { CalculateBars(boxes, format); }

std::string SpacingNote(const BarRecord& record, const NumberFormat& format) {
  if (!record.SpacingCapped()) return {};
  return "بیشترین فاصله مجاز میلگردها، " + DoubleText(kLargestSpacing, format) +
         " سانتی‌متر (ACI 318-19، بندهای 7.7.2.3 و 11.7.2.1)، حاکم است؛ سطح مقطع لازم به‌تنهایی فاصله " +
         DoubleText(record.sFromArea, format) + " سانتی‌متر را می‌داد";
}
