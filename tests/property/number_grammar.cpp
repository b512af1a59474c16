#include "tests/property/number_grammar.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// One digit of any of the three scripts, as its ASCII twin; advances `pos`.
bool TakeDigit(std::string_view text, std::size_t& pos, std::string& ascii) {
  if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    ascii += text[pos++];
    return true;
  }
  if (pos + 1 >= text.size()) return false;
  const auto lead = static_cast<unsigned char>(text[pos]);
  const auto next = static_cast<unsigned char>(text[pos + 1]);
  const bool persian = lead == 0xDB && next >= 0xB0 && next <= 0xB9;  // U+06F0..U+06F9
  const bool arabic = lead == 0xD9 && next >= 0xA0 && next <= 0xA9;   // U+0660..U+0669
  if (!persian && !arabic) return false;
  ascii += static_cast<char>('0' + (persian ? next - 0xB0 : next - 0xA0));
  pos += 2;
  return true;
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

}  // namespace

TextMeaning ReadNumberText(std::string_view text, std::string_view separator, Precision precision) {
  // Whether a tab counts as a blank is the reader's choice; do not judge it.
  if (text.find('\t') != std::string_view::npos) return {TextKind::Unsure, 0};

  std::string ascii;
  std::size_t pos = SkipBlanks(text, 0);
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ascii += text[pos++];
  int digits = 0;
  bool separatorSeen = false;
  for (;;) {
    if (TakeDigit(text, pos, ascii)) {
      ++digits;
    } else if (!separatorSeen && text.substr(pos, separator.size()) == separator) {
      separatorSeen = true;
      ascii += '.';
      pos += separator.size();
    } else {
      break;
    }
  }
  if (digits == 0) return {};
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ascii += 'e';
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ascii += text[pos++];
    int exponentDigits = 0;
    while (TakeDigit(text, pos, ascii)) ++exponentDigits;
    if (exponentDigits == 0) return {};
  }
  if (SkipBlanks(text, pos) != text.size()) return {};

  const double value = std::strtod(ascii.c_str(), nullptr);
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return {TextKind::TooLarge, 0};
  // The decimal text was rounded once already on its way to a double; within
  // a hair of the limit a second rounding may go either way.
  constexpr double kHair = 1e-12;
  if (precision == Precision::Double) {
    if (magnitude >= DBL_MAX * (1 - kHair)) return {TextKind::Unsure, 0};
  } else {
    // The largest finite float plus half its last place: from there on a
    // value rounds to infinity in single precision.
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (std::fabs(magnitude - limit) <= limit * kHair) return {TextKind::Unsure, 0};
    if (magnitude >= limit) return {TextKind::TooLarge, 0};
  }
  return {TextKind::Number, value};
}
