#include "practice_check/figure_text.h"

#include <cmath>

namespace {
// Three significant figures: enough to follow a formula's arithmetic by hand.
constexpr int kSignificantFigures = 3;
}  // namespace

void AppendCheckFigureText(std::string& out, double value, const NumberFormat& format) {
  if (!std::isfinite(value)) {
    out += "—";  // never shown: callers print computed figures
    return;
  }
  AppendSignificantText(out, value, kSignificantFigures, format);
}

std::string CheckFigureText(double value, const NumberFormat& format) {
  std::string text;
  AppendCheckFigureText(text, value, format);
  return text;
}
