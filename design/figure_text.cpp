#include "design/figure_text.h"

#include <algorithm>
#include <cmath>

std::string FigureText(double value, const NumberFormat& format) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return "0";
  const int digits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  const int decimals = std::clamp(3 - digits, 0, 8);
  const double scale = std::pow(10.0, decimals);
  return DoubleText(std::round(value * scale) / scale, format);
}
