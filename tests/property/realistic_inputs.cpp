#include "tests/property/realistic_inputs.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Range {
  double low, high;
  int maxDecimals;
};

// By kInputBoxes. Heights and widths in m, strengths in kg/cm2, unit weight
// in t/m3, surcharge in t/m2, the friction angle in degrees.
constexpr std::array<Range, 12> kRanges = {{
    {1, 10, 2},       // Text1  H
    {1.5, 2.2, 2},    // Text2  gamma
    {150, 400, 0},    // Text3  fc
    {2400, 5000, 0},  // Text4  fy
    {0.5, 5, 2},      // Text5  qa
    {0, 5, 2},        // Text7  q
    {0.5, 2, 2},      // Text8  Df
    {20, 45, 1},      // Text9  phi
    {0.2, 0.7, 2},    // Text10 mu
    {0.5, 5, 1},      // Text11 k, typed in steps of 0.1 as the window asks
    {0, 0.5, 2},      // Text39 c
    {0.5, 40, 2},     // Text24 AsReq
}};

std::string PersianDigits(const std::string& ascii) {
  std::string text;
  for (const char c : ascii) {
    if (c >= '0' && c <= '9') {
      text += "\xDB";
      text += static_cast<char>(0xB0 + (c - '0'));
    } else {
      text += c;
    }
  }
  return text;
}

std::string NumberText(double value, int decimals, const std::string& separator, bool persian) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (const auto point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, separator);
  return persian ? PersianDigits(text) : text;
}

}  // namespace

InputCase RealisticCase(std::mt19937_64& random) {
  static constexpr std::array<const char*, 3> kSeparators = {".", ",", "\u066b"};
  InputCase inputCase;
  const int separator =
      std::uniform_int_distribution<int>(0, 5)(random);  // momayyez one time in six
  inputCase.format.decimalSeparator = kSeparators[separator < 3 ? 0 : separator < 5 ? 1 : 2];
  const bool persian = std::uniform_int_distribution<int>(0, 3)(random) == 0;
  for (std::size_t i = 0; i < kRanges.size(); ++i) {
    const Range& range = kRanges[i];
    const double value = std::uniform_real_distribution<double>(range.low, range.high)(random);
    const int decimals = std::uniform_int_distribution<int>(0, range.maxDecimals)(random);
    inputCase.texts[i] = NumberText(value, decimals, inputCase.format.decimalSeparator, persian);
  }
  inputCase.selectedIndex = std::uniform_int_distribution<int>(-1, 15)(random);
  return inputCase;
}
