#include "design/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "design/messages.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads one decimal digit at `pos`: ASCII, Persian (U+06F0..U+06F9, UTF-8
// DB B0..B9) or Arabic-Indic (U+0660..U+0669, UTF-8 D9 A0..A9). Returns the
// ASCII digit and advances `pos`, or returns 0 when no digit stands there.
char ReadDigit(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (pos < text.size() && byte(pos) >= '0' && byte(pos) <= '9') {
    return text[pos++];
  }
  if (pos + 1 < text.size()) {
    const unsigned lead = byte(pos);
    const unsigned next = byte(pos + 1);
    if ((lead == 0xDB && next >= 0xB0 && next <= 0xB9) ||
        (lead == 0xD9 && next >= 0xA0 && next <= 0xA9)) {
      pos += 2;
      return static_cast<char>('0' + (next & 0x0F));
    }
  }
  return 0;
}

// The number in the plain ASCII form that std::from_chars reads, with the
// decimal exponent of its leading significant digit, so that a value outside
// the type's range can be told apart as too large or too small.
struct Normalized {
  bool valid = false;
  std::string ascii;        // "-12.5e3": no '+', '.' as separator
  long long magnitude = 0;  // decimal exponent of the first non-zero digit
  bool negative = false;
};

Normalized Normalize(std::string_view text, const NumberFormat& format) {
  Normalized n;
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    n.negative = text[pos] == '-';
    if (n.negative) n.ascii += '-';
    ++pos;
  }
  const std::string_view separator = format.decimalSeparator;
  bool seenSeparator = false;
  int digits = 0;
  long long integerDigits = 0;         // significant digits before the separator
  long long leadingFractionZeros = 0;  // zeros after the separator before a non-zero
  bool seenNonZero = false;
  for (;;) {
    if (const char d = ReadDigit(text, pos)) {
      n.ascii += d;
      ++digits;
      if (d != '0') seenNonZero = true;
      if (!seenSeparator && seenNonZero) ++integerDigits;
      if (seenSeparator && !seenNonZero) ++leadingFractionZeros;
      continue;
    }
    if (!seenSeparator && !separator.empty() && text.substr(pos, separator.size()) == separator) {
      seenSeparator = true;
      n.ascii += '.';
      pos += separator.size();
      continue;
    }
    break;
  }
  if (digits == 0) return n;
  long long exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    n.ascii += 'e';
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      if (negativeExponent) n.ascii += '-';
      ++pos;
    }
    int exponentDigits = 0;
    while (const char d = ReadDigit(text, pos)) {
      n.ascii += d;
      ++exponentDigits;
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (d - '0');
    }
    if (exponentDigits == 0) return n;
    if (negativeExponent) exponent = -exponent;
  }
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos != text.size()) return n;
  n.valid = true;
  n.magnitude = (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
  return n;
}

// Most boxes hold plain ASCII digits with at most one point, as typed where
// the point is the separator: std::from_chars reads those as they stand.
bool IsPlainDecimal(std::string_view text, const NumberFormat& format) {
  if (format.decimalSeparator != "." || text.empty()) return false;
  bool seenPoint = false;
  bool seenDigit = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      return false;
    }
  }
  return seenDigit;
}

template <typename Number>
Parsed<Number> Parse(std::string_view text, const NumberFormat& format) {
  Parsed<Number> result;
  if (IsPlainDecimal(text, format)) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, result.value);
    if (end == last && error == std::errc()) {
      result.status = ParseStatus::Ok;
      return result;
    }
    result.value = 0;  // out of range: the full reading below tells which way
  }
  const Normalized n = Normalize(text, format);
  if (!n.valid) return result;
  Number value = 0;
  const char* first = n.ascii.data();
  const char* last = first + n.ascii.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (end != last) return result;  // cannot happen for a normalized text
  if (error == std::errc::result_out_of_range) {
    if (n.magnitude >= 0) {
      result.status = ParseStatus::OutOfRange;
      return result;
    }
    // Too small to tell from zero in this precision: it is zero.
    value = n.negative ? -Number(0) : Number(0);
  } else if (error != std::errc()) {
    return result;
  }
  result.status = ParseStatus::Ok;
  result.value = value;
  return result;
}

// Replaces the '.' of a C-locale number text with the user's separator and
// writes the exponent as "E+20".
std::string Localize(std::string_view plain, const NumberFormat& format) {
  std::string text;
  for (const char c : plain) {
    if (c == '.') {
      text += format.decimalSeparator;
    } else if (c == 'e') {
      text += 'E';
    } else {
      text += c;
    }
  }
  return text;
}

template <typename Number>
std::string DefaultText(Number value, int significantDigits, const NumberFormat& format) {
  if (value == 0) return "0";  // also for -0
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, significantDigits);
  return Localize(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), format);
}

// Below this magnitude the value times 100 is under 2^44, so its rounding
// error is under 2^-9 and the test against the half below is exact; and the
// hundredths fit in 15 significant digits.
constexpr double kFastHundredthsLimit = 1e11;

// The value rounded to a whole number of hundredths, as the exact binary
// value dictates, an exact tie going to the even count. Only for
// |value| < kFastHundredthsLimit.
long long Hundredths(double value) {
  const double scaled = value * 100;
  const double error = std::fma(value, 100, -scaled);  // value * 100 == scaled + error exactly
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact wherever it is near one half
  // Exact in sign: fraction - 0.5 is exact near one half, and far from it
  // the error cannot change the sign.
  const double aboveHalf = (fraction - 0.5) + error;
  auto count = static_cast<long long>(whole);
  if (aboveHalf > 0 || (aboveHalf == 0 && count % 2 != 0)) ++count;
  return count;
}

// Whole numbers below 10^15 print all their digits in the 15-digit form.
bool IsPrintableWhole(double value) {
  return std::fabs(value) < 1e15 && value == std::floor(value);
}

std::string WholeText(long long whole) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole);
  return std::string(buffer, result.ptr);
}

}  // namespace

Parsed<float> ParseSingle(std::string_view text, const NumberFormat& format) {
  return Parse<float>(text, format);
}

Parsed<double> ParseDouble(std::string_view text, const NumberFormat& format) {
  return Parse<double>(text, format);
}

std::string DoubleText(double value, const NumberFormat& format) {
  // -0 is whole too, and prints as "0".
  if (IsPrintableWhole(value)) return WholeText(static_cast<long long>(value));
  return DefaultText(value, 15, format);
}

std::string SingleText(float value, const NumberFormat& format) {
  return DefaultText(value, 7, format);
}

double RoundToHundredths(double value) {
  if (std::fabs(value) < kFastHundredthsLimit) {
    // The quotient is correctly rounded: the double nearest the decimal.
    return static_cast<double>(Hundredths(value)) / 100;
  }
  // to_chars works on the exact binary value and breaks exact ties to even.
  // 309 digits before the point is the most a double can have.
  char buffer[400];
  const auto printed =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  double rounded = value;
  std::from_chars(buffer, printed.ptr, rounded);
  return rounded;
}

std::string HundredthsText(double value, const NumberFormat& format) {
  if (!(std::fabs(value) < kFastHundredthsLimit)) {
    return DoubleText(RoundToHundredths(value), format);
  }
  const long long count = Hundredths(value);
  if (count == 0) return "0";
  const long long magnitude = count < 0 ? -count : count;
  std::string text = count < 0 ? "-" : "";
  text += WholeText(magnitude / 100);
  const auto cents = static_cast<int>(magnitude % 100);
  if (cents != 0) {
    text += format.decimalSeparator;
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

std::string AreaText(double area, const NumberFormat& format) {
  return HundredthsText(area, format).append(wall_text::kAreaSuffix);
}

std::string CmText(double wholeCentimetres, const NumberFormat& format) {
  return DoubleText(wholeCentimetres, format).append(wall_text::kCmSuffix);
}
