#include "tests/property/text_forms.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "design/messages.h"

namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

bool HoldsNanOrInf(std::string_view text) {
  std::string lower;
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

bool IsPrintedNumber(std::string_view text, std::string_view separator, int maxDecimals) {
  std::size_t pos = 0;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (negative) ++pos;
  const auto digitsFrom = [&](std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at - start;
  };
  bool nonZero = false;
  const std::size_t integerStart = pos;
  if (digitsFrom(pos) == 0) return false;
  nonZero = text.substr(integerStart, pos - integerStart).find_first_not_of('0') !=
            std::string_view::npos;
  std::size_t decimals = 0;
  if (text.substr(pos, separator.size()) == separator) {
    pos += separator.size();
    const std::size_t fractionStart = pos;
    decimals = digitsFrom(pos);
    if (decimals == 0) return false;
    nonZero = nonZero ||
              text.substr(fractionStart, decimals).find_first_not_of('0') != std::string_view::npos;
  }
  bool exponent = false;
  if (pos < text.size() && text[pos] == 'E') {
    exponent = true;
    ++pos;
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return false;
    ++pos;
    if (digitsFrom(pos) == 0) return false;
  }
  if (pos != text.size()) return false;
  if (negative && !nonZero) return false;  // "-0" is never shown
  return exponent || static_cast<int>(decimals) <= maxDecimals;
}

bool IsAreaText(std::string_view text, std::string_view separator) {
  const std::string_view suffix = wall_text::kAreaSuffix;
  return EndsWith(text, suffix) &&
         IsPrintedNumber(text.substr(0, text.size() - suffix.size()), separator, 2);
}

bool IsCmText(std::string_view text, std::string_view separator) {
  const std::string_view suffix = wall_text::kCmSuffix;
  return EndsWith(text, suffix) &&
         IsPrintedNumber(text.substr(0, text.size() - suffix.size()), separator, 0);
}

double PrintedValue(std::string_view number, std::string_view separator) {
  std::string ascii(number);
  if (const auto at = ascii.find(separator); at != std::string::npos) {
    ascii.replace(at, separator.size(), ".");
  }
  return std::strtod(ascii.c_str(), nullptr);
}

bool IsMetreLabel(std::string_view text, std::string_view separator, std::string_view words,
                  float value) {
  const std::string tail = std::string(wall_text::kMetreSuffix) + std::string(words);
  if (!EndsWith(text, tail)) return false;
  const std::string_view number = text.substr(0, text.size() - tail.size());
  if (!IsPrintedNumber(number, separator, 16)) return false;
  // Seven significant digits: the printed value is within half a unit of
  // the seventh digit, 5e-7 relative; subnormal values keep fewer digits.
  const double shown = PrintedValue(number, separator);
  const double exact = value;
  return std::fabs(shown - exact) <= 1e-6 * std::fabs(exact) + 1e-44;
}
