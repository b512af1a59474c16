#include "tests/property/number_grammar.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using CodePoints = std::vector<char32_t>;

constexpr char32_t kBroken = 0xFFFFFFFF;  // a byte that starts no code point

// The text as code points; a broken sequence becomes kBroken, byte by byte.
CodePoints Decode(std::string_view text) {
  CodePoints points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    bool whole = length > 0 && i + length <= text.size();
    char32_t point = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
    for (int k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    // An overlong form, a surrogate or a point beyond Unicode is as broken
    // as a missing byte: E0 80 AB is no plus sign.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (whole &&
        (point < kSmallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)) {
      whole = false;
    }
    if (!whole) {
      points.push_back(kBroken);
      ++i;
    } else {
      points.push_back(point);
      i += length;
    }
  }
  return points;
}

bool IsInvisible(char32_t c) {
  return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF ||
         c == 0x00A0 || c == 0x202F;
}

// The ASCII twin of a digit of any of the three scripts, or 0.
char DigitOf(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<char>(c);
  if (c >= 0x06F0 && c <= 0x06F9) return static_cast<char>('0' + (c - 0x06F0));  // Persian
  if (c >= 0x0660 && c <= 0x0669) return static_cast<char>('0' + (c - 0x0660));  // Arabic-Indic
  return 0;
}

bool StartsWith(const CodePoints& text, std::size_t at, const CodePoints& part) {
  return !part.empty() && text.size() - at >= part.size() &&
         std::equal(part.begin(), part.end(), text.begin() + static_cast<long>(at));
}

struct Strict {
  bool number = false;
  std::string ascii;  // for strtod
};

// The grammar, with no thought of thousands separators.
Strict ReadStrict(const CodePoints& all, const std::vector<CodePoints>& marks) {
  Strict result;
  std::size_t first = 0;
  std::size_t last = all.size();
  while (first < last && (all[first] == U' ' || IsInvisible(all[first]))) ++first;
  while (last > first && (all[last - 1] == U' ' || IsInvisible(all[last - 1]))) --last;
  const CodePoints text(all.begin() + static_cast<long>(first),
                        all.begin() + static_cast<long>(last));
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == U'+' || text[pos] == U'-')) {
    result.ascii += static_cast<char>(text[pos++]);
    while (pos < text.size() && IsInvisible(text[pos])) ++pos;
  }
  int digits = 0;
  bool markSeen = false;
  while (pos < text.size()) {
    if (const char d = DigitOf(text[pos])) {
      result.ascii += d;
      ++digits;
      ++pos;
      continue;
    }
    const auto mark = std::find_if(marks.begin(), marks.end(),
                                   [&](const CodePoints& m) { return StartsWith(text, pos, m); });
    if (markSeen || mark == marks.end()) break;
    markSeen = true;
    result.ascii += '.';
    pos += mark->size();
  }
  if (digits == 0) return result;
  if (pos < text.size() && (text[pos] == U'e' || text[pos] == U'E')) {
    result.ascii += 'e';
    ++pos;
    if (pos < text.size() && (text[pos] == U'+' || text[pos] == U'-'))
      result.ascii += static_cast<char>(text[pos++]);
    int exponentDigits = 0;
    while (pos < text.size() && DigitOf(text[pos])) {
      result.ascii += DigitOf(text[pos++]);
      ++exponentDigits;
    }
    if (exponentDigits == 0) return result;
  }
  result.number = pos == text.size();
  return result;
}

TextMeaning Measure(const std::string& ascii, Precision precision) {
  const double value = std::strtod(ascii.c_str(), nullptr);
  const double magnitude = std::fabs(value);
  // Too large for the precision: an infinity of the number's sign, so that
  // a judge can tell which side of a range it lies beyond.
  const double beyond = std::copysign(HUGE_VAL, value);
  if (std::isinf(magnitude)) return {TextKind::TooLarge, beyond};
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
    if (magnitude >= limit) return {TextKind::TooLarge, beyond};
  }
  return {TextKind::Number, value};
}

}  // namespace

TextMeaning ReadNumberText(std::string_view text, std::string_view separator, Precision precision) {
  // Whether a tab counts as a blank is the reader's choice; do not judge it.
  if (text.find('\t') != std::string_view::npos) return {TextKind::Unsure, 0};

  const CodePoints own = Decode(separator);
  const CodePoints momayyez = {0x066B};
  std::vector<CodePoints> marks = {own, momayyez, {U'/'}};
  if (own == momayyez) marks.push_back({U'.'});

  const CodePoints points = Decode(text);
  const Strict strict = ReadStrict(points, marks);
  if (strict.number) return Measure(strict.ascii, precision);

  // Without every thousands separator, and every point or comma that is no
  // decimal mark here, would it be a number?
  CodePoints foreign = {0x066C};  // the Arabic thousands separator
  for (const char32_t c : {U'.', U','}) {
    if (std::find(marks.begin(), marks.end(), CodePoints{c}) == marks.end()) foreign.push_back(c);
  }
  CodePoints without;
  for (const char32_t c : points) {
    if (std::find(foreign.begin(), foreign.end(), c) == foreign.end()) without.push_back(c);
  }
  if (without.size() != points.size() && ReadStrict(without, marks).number)
    return {TextKind::ThousandsSeparator, 0};
  return {};
}
