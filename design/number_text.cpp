#include "design/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "design/messages.h"
#include "design/utf8_text.h"

namespace {

constexpr std::string_view kMomayyez = "\u066b";  // the Persian decimal separator
// Marks that group thousands: never decimal marks here.
constexpr std::string_view kArabicThousandsSeparator = "\u066c";

// Length in bytes of the invisible mark at `pos`, 0 when none stands there:
// the marks that text pasted from Persian documents carries and that show
// nothing. In UTF-8: U+00A0 no-break space (C2 A0), U+061C Arabic letter
// mark (D8 9C), U+200B..U+200F zero-width space, non-joiner, joiner and the
// two direction marks (E2 80 8B..8F), U+202A..U+202E direction embeddings
// and overrides and U+202F narrow no-break space (E2 80 AA..AF), U+2066..
// U+2069 direction isolates (E2 81 A6..A9), U+FEFF byte-order mark (EF BB BF).
std::size_t InvisibleMarkAt(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const std::size_t left = text.size() - pos;
  if (left < 2) return 0;
  const unsigned lead = byte(pos);
  const unsigned second = byte(pos + 1);
  if ((lead == 0xC2 && second == 0xA0) || (lead == 0xD8 && second == 0x9C)) return 2;
  if (left < 3) return 0;
  const unsigned third = byte(pos + 2);
  if (lead == 0xE2 && second == 0x80 &&
      ((third >= 0x8B && third <= 0x8F) || (third >= 0xAA && third <= 0xAF)))
    return 3;
  if (lead == 0xE2 && second == 0x81 && third >= 0xA6 && third <= 0xA9) return 3;
  if (lead == 0xEF && second == 0xBB && third == 0xBF) return 3;
  return 0;
}

// Skips invisible marks and, when `visibleToo`, spaces and tabs.
std::size_t SkipBlanks(std::string_view text, std::size_t pos, bool visibleToo) {
  while (pos < text.size()) {
    if (visibleToo && (text[pos] == ' ' || text[pos] == '\t')) {
      ++pos;
    } else if (const std::size_t mark = InvisibleMarkAt(text, pos)) {
      pos += mark;
    } else {
      break;
    }
  }
  return pos;
}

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

// Length in bytes of the decimal mark at `pos`, 0 when none stands there.
std::size_t DecimalMarkAt(std::string_view text, std::size_t pos,
                          const std::array<std::string_view, 4>& marks) {
  const std::string_view rest = text.substr(pos);
  for (const std::string_view mark : marks) {
    if (!mark.empty() && rest.substr(0, mark.size()) == mark) return mark.size();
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

Normalized Normalize(std::string_view text, const std::array<std::string_view, 4>& marks) {
  Normalized n;
  std::size_t pos = SkipBlanks(text, 0, true);
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    n.negative = text[pos] == '-';
    if (n.negative) n.ascii += '-';
    ++pos;
    pos = SkipBlanks(text, pos, false);
  }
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
    if (!seenSeparator) {
      if (const std::size_t mark = DecimalMarkAt(text, pos, marks)) {
        seenSeparator = true;
        n.ascii += '.';
        pos += mark;
        continue;
      }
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
  if (SkipBlanks(text, pos, true) != text.size()) return n;
  n.valid = true;
  n.magnitude = (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
  return n;
}

// True when the text is no number as it stands but would be one without
// its thousands separators and the point or comma that the format does not
// take: so that "4,000" in a point locale is told how to be written. Only a
// well-formed text qualifies: taking a point out of broken bytes must not
// join them into a digit.
bool IsNumberButForSeparators(std::string_view text, const std::array<std::string_view, 4>& marks) {
  if (!IsUtf8(text)) return false;
  std::array<std::string_view, 3> foreign{kArabicThousandsSeparator, ".", ","};
  for (std::string_view& candidate : foreign) {
    for (const std::string_view mark : marks) {
      if (candidate == mark) candidate = {};
    }
  }
  std::string stripped;
  bool found = false;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length = 0;
    for (const std::string_view candidate : foreign) {
      if (!candidate.empty() && text.substr(pos, candidate.size()) == candidate) {
        length = candidate.size();
      }
    }
    if (length > 0) {
      found = true;
      pos += length;
    } else {
      stripped += text[pos++];
    }
  }
  return found && Normalize(stripped, marks).valid;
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
  const std::array<std::string_view, 4> marks = DecimalMarks(format);
  const Normalized n = Normalize(text, marks);
  if (!n.valid) {
    if (IsNumberButForSeparators(text, marks)) result.status = ParseStatus::ThousandsSeparator;
    return result;
  }
  Number value = 0;
  const char* first = n.ascii.data();
  const char* last = first + n.ascii.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (end != last) return result;  // cannot happen for a normalized text
  if (error == std::errc::result_out_of_range) {
    if (n.magnitude >= 0) {
      result.status = ParseStatus::OutOfRange;
      // The side it lies on, so that a range is judged before the size.
      result.value = n.negative ? -std::numeric_limits<Number>::infinity()
                                : std::numeric_limits<Number>::infinity();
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

// The value rounded to a whole number of units of 1/scale (scale 100 or
// 1000), as the exact binary value dictates, an exact tie going to the even
// count. Only for |value| < kFastHundredthsLimit.
long long ScaledCount(double value, double scale) {
  const double scaled = value * scale;
  const double error = std::fma(value, scale, -scaled);  // value * scale == scaled + error exactly
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact wherever it is near one half
  // Exact in sign: fraction - 0.5 is exact near one half, and far from it
  // the error cannot change the sign.
  const double aboveHalf = (fraction - 0.5) + error;
  auto count = static_cast<long long>(whole);
  if (aboveHalf > 0 || (aboveHalf == 0 && count % 2 != 0)) ++count;
  return count;
}

long long Hundredths(double value) { return ScaledCount(value, 100); }

// Whole numbers below 10^15 print all their digits in the 15-digit form.
bool IsPrintableWhole(double value) {
  return std::fabs(value) < 1e15 && value == std::floor(value);
}

std::string WholeText(long long whole) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole);
  return std::string(buffer, result.ptr);
}

// The digits the 15-digit default form shows.
constexpr int kDefaultDigits = 15;
// The figures tried first for a constant's text.
constexpr int kShortDigits = 3;

// Appends the decimal -0.d1d2...dn x 10^(exponent + 1) (`digits` without
// trailing zeros, the first not zero, at most 15 of them) as the 15-digit
// default form lays it out: positional from 10^-4 up to below 10^15,
// else "1.23E+20", "1.23E-05" (two exponent digits at least).
// Writes it at `dest` when it fits in `capacity`; returns its length either way.
std::size_t LayOut(char* dest, std::size_t capacity, bool negative, std::string_view digits,
                   int exponent, const NumberFormat& format) {
  const std::string_view separator = format.decimalSeparator;
  const std::size_t length = digits.size();
  const bool scientific = exponent < -4 || exponent >= kDefaultDigits;
  const int magnitude = exponent < 0 ? -exponent : exponent;
  // The text's length first, so that it is written in place with one growth.
  std::size_t size = negative ? 1 : 0;
  if (scientific) {
    size += 1 + (length > 1 ? separator.size() + length - 1 : 0) + 2 + (magnitude < 100 ? 2 : 3);
  } else if (exponent >= 0) {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    size += length <= whole ? whole : length + separator.size();
  } else {
    size += 1 + separator.size() + static_cast<std::size_t>(-exponent - 1) + length;
  }
  if (size > capacity) return size;
  char* p = dest;
  const auto put = [&p](std::string_view piece) {
    for (const char c : piece) *p++ = c;
  };
  const auto zeros = [&p](std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) *p++ = '0';
  };
  if (negative) *p++ = '-';
  if (scientific) {
    *p++ = digits[0];
    if (length > 1) {
      put(separator);
      put(digits.substr(1));
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    if (magnitude >= 100) *p++ = static_cast<char>('0' + magnitude / 100);
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
  } else if (exponent >= 0) {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (length <= whole) {
      put(digits);
      zeros(whole - length);
    } else {
      put(digits.substr(0, whole));
      put(separator);
      put(digits.substr(whole));
    }
  } else {
    *p++ = '0';
    put(separator);
    zeros(static_cast<std::size_t>(-exponent - 1));
    put(digits);
  }
  return size;
}

void AppendLaidOut(std::string& out, bool negative, std::string_view digits, int exponent,
                   const NumberFormat& format) {
  // Written in a local buffer and appended at once; in place for a long separator.
  char local[64];
  const std::size_t size = LayOut(local, sizeof local, negative, digits, exponent, format);
  if (size <= sizeof local) {
    out.append(local, size);
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + size);
  LayOut(out.data() + start, size, negative, digits, exponent, format);
}

// The powers of ten that are exact doubles.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// The sign of magnitude x 10^k - count, exactly (-1, 0, 1): one fma gives
// the exact difference rounded once, which keeps its sign. |k| at most 22,
// count below 2^52 with at most one binary fraction digit.
int SignOfScaledLess(double magnitude, int k, double count) {
  const double difference =
      k >= 0 ? std::fma(magnitude, kExactPowersOfTen[k], -count)
             : std::fma(-count, kExactPowersOfTen[-k], magnitude);  // scaled by 10^-k > 0
  return (difference > 0) - (difference < 0);
}

// The magnitude (finite, > 0) rounded to `figures` significant figures from
// its exact binary value, an exact tie to the even last digit: the count of
// units, 10^(figures-1) to below 10^figures, and the decimal exponent of its
// first digit. False where the powers of ten involved are no exact doubles.
bool RoundToSignificant(double magnitude, int figures, long long& count, int& exponent) {
  const double lower = kExactPowersOfTen[figures - 1];
  const double upper = kExactPowersOfTen[figures];
  // The binary exponent from the bits (a subnormal is left to the slow
  // path), times log10(2) as 78913 / 2^18 rounded down: the decimal
  // exponent or one below it, which the comparisons below settle.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int binaryExponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  if (binaryExponent == -1023) return false;
  const int product = binaryExponent * 78913;
  exponent = product >= 0 ? product / 262144 : -((-product + 262143) / 262144);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = figures - 1 - exponent;
    if (k > kLargestExactPower || k < -kLargestExactPower) return false;
    // The scaled value rounded once: within 2^-52 of it of the exact one.
    // Further than 2^-49 of it from a boundary it decides alone; nearer, one
    // fma tells exactly.
    const double scaled =
        k >= 0 ? magnitude * kExactPowersOfTen[k] : magnitude / kExactPowersOfTen[-k];
    const double margin = scaled * 0x1p-49;
    if (!(scaled > lower + margin) && SignOfScaledLess(magnitude, k, lower) < 0) {
      --exponent;
      continue;
    }
    if (!(scaled < upper - margin) && SignOfScaledLess(magnitude, k, upper) >= 0) {
      ++exponent;
      continue;
    }
    // floor of the rounded scaled value is the exact floor or one above it
    // (just below a whole number); either way the half above it decides.
    const double whole = static_cast<double>(static_cast<long long>(scaled));  // floor: positive
    const double fromHalf = (scaled - whole) - 0.5;  // scaled - whole is exact
    const int aboveHalf = std::fabs(fromHalf) > margin
                              ? (fromHalf > 0) - (fromHalf < 0)
                              : SignOfScaledLess(magnitude, k, whole + 0.5);
    count = static_cast<long long>(whole);
    if (aboveHalf > 0 || (aboveHalf == 0 && count % 2 != 0)) ++count;
    if (count == static_cast<long long>(upper)) {
      count = static_cast<long long>(lower);
      ++exponent;
    }
    return true;
  }
  return false;
}

// Appends the value (not 0) rounded to `figures` significant figures in the
// 15-digit layout; false, appending nothing, where the fast rounding does not
// reach, or with `onlyIfExact` where the value is not the double nearest
// the rounded decimal.
// The value (not 0) rounded to `figures` significant figures: its digits
// without trailing zeros and the decimal exponent of the first. False where
// the fast rounding does not reach, or with `onlyIfExact` where the value is
// not the double nearest the rounded decimal.
struct SignificantDigits {
  char digits[kDefaultDigits];
  std::size_t length = 0;
  int exponent = 0;
  bool negative = false;

  std::string_view View() const { return {digits, length}; }
};

bool RoundedDigits(double value, int figures, bool onlyIfExact, SignificantDigits& rounded) {
  long long count = 0;
  int& exponent = rounded.exponent;
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || !RoundToSignificant(magnitude, figures, count, exponent)) {
    return false;
  }
  if (onlyIfExact) {
    // The double nearest the rounded decimal: one correctly rounded
    // operation of two exact doubles (the count and a power of ten).
    const int k = figures - 1 - exponent;
    if (k > kLargestExactPower || k < -kLargestExactPower) return false;
    const auto whole = static_cast<double>(count);
    const double nearest = k >= 0 ? whole / kExactPowersOfTen[k] : whole * kExactPowersOfTen[-k];
    if (nearest != magnitude) return false;
  }
  rounded.negative = value < 0;
  // The count's digits, its trailing zeros dropped (it has exactly `figures`).
  char* const digits = rounded.digits;
  std::size_t& length = rounded.length;
  length = 0;
  if (figures == kShortDigits) {  // the formulas' figures: three digits in 32 bits
    const auto three = static_cast<unsigned>(count);
    digits[0] = static_cast<char>('0' + three / 100);
    digits[1] = static_cast<char>('0' + three / 10 % 10);
    digits[2] = static_cast<char>('0' + three % 10);
    length = digits[2] != '0' ? 3 : digits[1] != '0' ? 2 : 1;
    return true;
  }
  for (int i = figures - 1; i >= 0; --i) {
    const auto digit = static_cast<char>('0' + count % 10);
    count /= 10;
    if (length == 0 && digit == '0' && i > 0) continue;
    if (length == 0) length = static_cast<std::size_t>(i) + 1;
    digits[i] = digit;
  }
  return true;
}

bool AppendRoundedToSignificant(std::string& out, double value, int figures,
                                const NumberFormat& format, bool onlyIfExact = false) {
  SignificantDigits rounded;
  if (!RoundedDigits(value, figures, onlyIfExact, rounded)) return false;
  AppendLaidOut(out, rounded.negative, rounded.View(), rounded.exponent, format);
  return true;
}

// The same written at `dest`: its length, or 0 when the fast rounding does
// not reach or the text does not fit.
std::size_t WriteRoundedToSignificant(char* dest, std::size_t capacity, double value, int figures,
                                      const NumberFormat& format, bool onlyIfExact = false) {
  SignificantDigits rounded;
  if (!RoundedDigits(value, figures, onlyIfExact, rounded)) return 0;
  const std::size_t size =
      LayOut(dest, capacity, rounded.negative, rounded.View(), rounded.exponent, format);
  return size <= capacity ? size : 0;
}

// The 15-digit default form by the general exact path of to_chars.
void AppendDefaultText(std::string& out, double value, const NumberFormat& format) {
  out += DefaultText(value, kDefaultDigits, format);
}

}  // namespace

void AppendDoubleText(std::string& out, double value, const NumberFormat& format) {
  // -0 is whole too, and prints as "0".
  if (IsPrintableWhole(value)) {
    char buffer[24];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    out.append(buffer, printed.ptr);
    return;
  }
  // The 15-digit form is the value rounded to 15 significant figures. Most
  // constants of a formula are the doubles nearest a decimal of a few
  // digits, and then it is that decimal (every decimal of up to 15 digits
  // survives the trip to a double and back): three figures tell it cheaply.
  if (AppendRoundedToSignificant(out, value, kShortDigits, format, true)) return;
  if (!AppendRoundedToSignificant(out, value, kDefaultDigits, format)) {
    AppendDefaultText(out, value, format);  // not finite (never shown), or far from 1
  }
}

void AppendSignificantText(std::string& out, double value, int figures,
                           const NumberFormat& format) {
  if (value == 0) {
    out += '0';  // also for -0
    return;
  }
  if (figures < 1) figures = 1;
  if (figures > kDefaultDigits) figures = kDefaultDigits;
  if (AppendRoundedToSignificant(out, value, figures, format)) return;
  // to_chars rounds the exact binary value correctly; reading the digits back
  // gives the double nearest the rounded decimal, printed in its default form.
  char buffer[400];
  const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::scientific, figures - 1);
  double rounded = value;
  std::from_chars(buffer, printed.ptr, rounded);
  AppendDoubleText(out, rounded, format);
}

std::size_t WriteDoubleText(char* dest, std::size_t capacity, double value,
                            const NumberFormat& format) {
  if (IsPrintableWhole(value)) {
    const auto printed = std::to_chars(dest, dest + capacity, static_cast<long long>(value));
    return printed.ec == std::errc() ? static_cast<std::size_t>(printed.ptr - dest) : 0;
  }
  if (const std::size_t size =
          WriteRoundedToSignificant(dest, capacity, value, kShortDigits, format, true)) {
    return size;
  }
  return WriteRoundedToSignificant(dest, capacity, value, kDefaultDigits, format);
}

std::size_t WriteSignificantText(char* dest, std::size_t capacity, double value, int figures,
                                 const NumberFormat& format) {
  if (value == 0) {
    if (capacity == 0) return 0;
    *dest = '0';  // also for -0
    return 1;
  }
  if (figures < 1 || figures > kDefaultDigits) return 0;
  return WriteRoundedToSignificant(dest, capacity, value, figures, format);
}

std::string SignificantText(double value, int figures, const NumberFormat& format) {
  std::string text;
  AppendSignificantText(text, value, figures, format);
  return text;
}

std::array<std::string_view, 4> DecimalMarks(const NumberFormat& format) {
  std::array<std::string_view, 4> marks{};
  std::size_t count = 0;
  const auto add = [&](std::string_view mark) {
    for (std::size_t i = 0; i < count; ++i) {
      if (marks[i] == mark) return;
    }
    if (!mark.empty()) marks[count++] = mark;
  };
  add(format.decimalSeparator);
  if (format.decimalSeparator == kMomayyez) add(".");
  add(kMomayyez);
  add("/");
  return marks;
}

Parsed<float> ParseSingle(std::string_view text, const NumberFormat& format) {
  return Parse<float>(text, format);
}

Parsed<double> ParseDouble(std::string_view text, const NumberFormat& format) {
  return Parse<double>(text, format);
}

std::string DoubleText(double value, const NumberFormat& format) {
  // -0 is whole too, and prints as "0".
  if (IsPrintableWhole(value)) return WholeText(static_cast<long long>(value));
  std::string text;
  AppendDoubleText(text, value, format);
  return text;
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

std::string FixedText(double value, int decimals, const NumberFormat& format) {
  constexpr double kScales[] = {1, 10, 100, 1000};
  if (decimals < 0 || decimals > 3) decimals = 3;
  std::string plain;
  if (std::fabs(value) < kFastHundredthsLimit) {
    const long long count = ScaledCount(value, kScales[decimals]);
    const long long magnitude = count < 0 ? -count : count;
    std::string digits = WholeText(magnitude);
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    if (count < 0) plain = "-";  // a count of zero is "0.000", never "-0.000"
    plain += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0)
      plain += '.' + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  } else {
    // to_chars works on the exact binary value and breaks exact ties to even.
    char buffer[400];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    plain.assign(buffer, printed.ptr);
  }
  return Localize(plain, format);
}
