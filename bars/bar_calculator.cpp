#include "bars/bar_calculator.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "design/message_line.h"
#include "design/messages.h"
#include "design/notices.h"
#include "design/single_precision.h"

namespace {

// Bar diameters of the list, mm, by item index.
constexpr std::array<short, 16> kBarDiameters{8,  10, 12, 14, 16, 18, 20, 22,
                                              25, 28, 30, 32, 34, 36, 38, 40};

// The result boxes: the arrangement, and the development lengths of bars at
// the top and at the bottom of a section.
constexpr const char* kArrangementBox = "Text23";
constexpr const char* kTopLengthBox = "Text14";
constexpr const char* kBottomLengthBox = "Text13";

// Reads one of the calculator's numbers, or gives the notice that names it.
std::optional<std::string> ReadNumber(const std::string& text, std::string_view name,
                                      const NumberFormat& format, double& value) {
  const Parsed<double> parsed = ParseDouble(text, format);
  if (parsed.status == ParseStatus::NotANumber) return notice::NotANumber(name);
  if (parsed.status == ParseStatus::OutOfRange) return notice::OutOfRange(name);
  value = parsed.value;
  return std::nullopt;
}

// The arrangement box shows a notice in place of the spacing, and the two
// length boxes are emptied, so that no figure of an earlier bar remains.
void ShowArrangementNotice(Boxes& boxes, std::string_view text) {
  ShowMessage(boxes, kArrangementBox, text);
  boxes.SetText(kTopLengthBox, "");
  boxes.SetText(kBottomLengthBox, "");
}

// The spacing stays valid; the lengths cannot be given.
void ShowLengthNotice(Boxes& boxes, std::string_view text) {
  boxes.SetText(kTopLengthBox, text);
  boxes.SetText(kBottomLengthBox, "");
}

std::string LengthText(double length, std::string_view words, const NumberFormat& format) {
  return HundredthsText(length, format) + std::string(wall_text::kLengthUnit) + std::string(words);
}

}  // namespace

void RunBarCalculator(Boxes& boxes, const NumberFormat& format) {
  const std::string fcText = boxes.Text("Text3");
  const std::string fyText = boxes.Text("Text4");
  const int index = boxes.SelectedIndex();
  if (index < 0 || index >= static_cast<int>(kBarDiameters.size())) {
    return ShowArrangementNotice(boxes, notice::kNoDiameter);
  }
  const short db = kBarDiameters[static_cast<std::size_t>(index)];  // mm
  const double Ab = (3.14 * std::pow(db, 2)) / 400;                 // cm2

  double AsReq = 0;  // cm2/m
  if (auto missing = ReadNumber(boxes.Text("Text24"), notice::kRequiredAreaName, format, AsReq)) {
    return ShowArrangementNotice(boxes, *missing);
  }
  if (AsReq == 0) return ShowArrangementNotice(boxes, notice::kZeroArea);
  // Bars per metre, then the spacing in whole cm, never rounded up.
  const double s = std::floor(100 / (AsReq / Ab));
  if (!std::isfinite(s)) return ShowArrangementNotice(boxes, notice::kBarOutOfRange);
  ShowMessage(boxes, kArrangementBox,
              std::string(wall_text::kBarPrefix) + std::to_string(db) +
                  std::string(wall_text::kSpacingPrefix) + DoubleText(s, format) +
                  std::string(wall_text::kSpacingSuffix));

  double fc = 0;  // kg/cm2
  double fy = 0;  // kg/cm2
  if (auto missing = ReadNumber(fcText, wall_text::kConcreteStrengthName, format, fc)) {
    return ShowLengthNotice(boxes, *missing);
  }
  if (!(fc > 0)) return ShowLengthNotice(boxes, notice::kConcreteStrengthNotPositive);
  if (auto missing = ReadNumber(fyText, wall_text::kYieldStressName, format, fy)) {
    return ShowLengthNotice(boxes, *missing);
  }
  const double rootFc = std::sqrt(fc);
  const double barArea = (3.14 * std::pow(db / 10.0, 2)) / 4;  // cm2, diameter in cm
  // 0.06 x 1.4 as one double: the 1.4 of top bars is divided out again below.
  double ldTop = ((0.08399999999999999 * barArea) * fy) / rootFc;
  // The development length is never less than 0.00798 fy, cm.
  const double leastLength = (0.0798 / 10) * fy;
  if (ldTop < leastLength) ldTop = leastLength;
  const double ldBottom = ldTop / 1.4;
  if (!AllFinite({ldTop, ldBottom})) return ShowLengthNotice(boxes, notice::kBarOutOfRange);
  boxes.SetText(kTopLengthBox, LengthText(ldTop / 1, wall_text::kTopLengthWords, format));
  boxes.SetText(kBottomLengthBox, LengthText(ldBottom, wall_text::kBottomLengthWords, format));
}
