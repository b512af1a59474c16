#include "practice_check/figure_text.h"

#include <charconv>
#include <cmath>

namespace {
// Three significant figures: enough to follow a formula's arithmetic by hand.
constexpr int kSignificantFigures = 3;
}  // namespace

std::string CheckFigureText(double value, const NumberFormat& format) {
  if (!std::isfinite(value)) return "—";  // never shown: callers print computed figures
  // to_chars rounds the exact binary value correctly; reading the digits back
  // gives the double nearest the rounded decimal, which DoubleText prints in
  // its shortest form.
  char buffer[32];
  const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::scientific, kSignificantFigures - 1);
  double rounded = value;
  std::from_chars(buffer, printed.ptr, rounded);
  return DoubleText(rounded, format);
}
