#include "design/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/case_name.h"

namespace {

const NumberFormat kPoint{"."};
const NumberFormat kComma{","};
const NumberFormat kMomayyez{"٫"};  // the Persian decimal separator U+066B

struct ParseCase {
  const char* name;
  std::string text;
  NumberFormat format;
  ParseStatus status;
  double value;  // when Ok

  friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

class ParseNumber : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, ReadsOnlyWhatIsANumber) {
  const ParseCase& c = GetParam();
  const Parsed<double> parsed = ParseDouble(c.text, c.format);
  EXPECT_EQ(parsed.status, c.status);
  if (c.status == ParseStatus::Ok) {
    EXPECT_EQ(parsed.value, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumber,
    testing::Values(ParseCase{"plain", "4000", kPoint, ParseStatus::Ok, 4000},
                    ParseCase{"blanks_around", "  2.4 \t", kPoint, ParseStatus::Ok, 2.4},
                    ParseCase{"signs", "-0.5", kPoint, ParseStatus::Ok, -0.5},
                    ParseCase{"plus", "+35", kPoint, ParseStatus::Ok, 35},
                    ParseCase{"leading_separator", ".5", kPoint, ParseStatus::Ok, 0.5},
                    ParseCase{"trailing_separator", "5.", kPoint, ParseStatus::Ok, 5},
                    ParseCase{"exponent", "1.5E3", kPoint, ParseStatus::Ok, 1500},
                    ParseCase{"signed_exponent", "25e-1", kPoint, ParseStatus::Ok, 2.5},
                    ParseCase{"comma_locale", "1,7", kComma, ParseStatus::Ok, 1.7},
                    ParseCase{"persian_digits", "۱٫۷", kMomayyez, ParseStatus::Ok, 1.7},
                    ParseCase{"persian_digits_point", "۲۱۰", kPoint, ParseStatus::Ok, 210},
                    ParseCase{"arabic_indic_digits", "٣٥", kPoint, ParseStatus::Ok, 35},
                    ParseCase{"underflow_is_zero", "1e-400", kPoint, ParseStatus::Ok, 0},
                    ParseCase{"empty", "", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"blank", "   ", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"sign_only", "-", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"separator_only", ".", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"two_separators", "1.2.3", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"inner_blank", "4 000", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"exponent_without_digits", "1e", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"exponent_alone", "e5", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"inf", "inf", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"nan", "nan", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"hexadecimal", "0x10", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"unit_typed_along", "3m", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"double_overflow", "1e400", kPoint, ParseStatus::OutOfRange, 0},
                    ParseCase{"huge_exponent", "1e99999999999999999999", kPoint,
                              ParseStatus::OutOfRange, 0}),
    CaseName<ParseCase>);

constexpr ParseStatus kOk = ParseStatus::Ok;
constexpr ParseStatus kNaN = ParseStatus::NotANumber;
constexpr ParseStatus kThousands = ParseStatus::ThousandsSeparator;

// Every locale takes its own separator, the momayyez and the slash, each
// exactly as the locale's own separator; the other of point and comma is a
// thousands separator, never a decimal mark.
INSTANTIATE_TEST_SUITE_P(
    Separators, ParseNumber,
    testing::Values(ParseCase{"point_own", "2.4", kPoint, kOk, 2.4},
                    ParseCase{"point_momayyez", "2٫4", kPoint, kOk, 2.4},
                    ParseCase{"point_slash", "2/4", kPoint, kOk, 2.4},
                    ParseCase{"point_slash_leading", "/5", kPoint, kOk, 0.5},
                    ParseCase{"point_slash_trailing", "5/", kPoint, kOk, 5},
                    ParseCase{"point_momayyez_leading", "٫25", kPoint, kOk, 0.25},
                    ParseCase{"point_slash_exponent", "2/4e3", kPoint, kOk, 2400},
                    ParseCase{"point_momayyez_signed_exponent", "-2٫5E-1", kPoint, kOk, -0.25},
                    ParseCase{"point_slash_persian_digits", "۰/۱", kPoint, kOk, 0.1},
                    ParseCase{"point_comma_is_thousands", "4,000", kPoint, kThousands, 0},
                    ParseCase{"point_comma_as_decimal", "2,4", kPoint, kThousands, 0},
                    ParseCase{"point_comma_and_point", "4,000.5", kPoint, kThousands, 0},
                    ParseCase{"point_comma_leading", ",5", kPoint, kThousands, 0},
                    ParseCase{"point_two_commas", "1,234,567", kPoint, kThousands, 0},
                    ParseCase{"point_arabic_thousands", "۴٬۰۰۰", kPoint, kThousands, 0},
                    ParseCase{"point_thousands_in_exponent_form", "1,5e3", kPoint, kThousands, 0},
                    ParseCase{"point_comma_alone", ",", kPoint, kNaN, 0},
                    ParseCase{"point_comma_in_a_word", "a,b", kPoint, kNaN, 0},
                    ParseCase{"point_slash_alone", "/", kPoint, kNaN, 0},
                    ParseCase{"point_slash_and_point", "2/4.5", kPoint, kNaN, 0},
                    ParseCase{"point_momayyez_and_slash", "2٫4/5", kPoint, kNaN, 0},
                    ParseCase{"point_two_slashes", "2//4", kPoint, kNaN, 0},
                    ParseCase{"point_slash_in_exponent", "2e1/5", kPoint, kNaN, 0},
                    ParseCase{"comma_own", "2,4", kComma, kOk, 2.4},
                    ParseCase{"comma_momayyez", "2٫4", kComma, kOk, 2.4},
                    ParseCase{"comma_slash", "2/4", kComma, kOk, 2.4},
                    ParseCase{"comma_slash_leading", "/5", kComma, kOk, 0.5},
                    ParseCase{"comma_slash_exponent", "1/5E2", kComma, kOk, 150},
                    ParseCase{"comma_point_is_thousands", "4.000", kComma, kThousands, 0},
                    ParseCase{"comma_point_as_decimal", "1.7", kComma, kThousands, 0},
                    ParseCase{"comma_point_and_comma", "4.000,5", kComma, kThousands, 0},
                    ParseCase{"comma_own_and_slash", "2,4/5", kComma, kNaN, 0},
                    // The two halves of a Persian digit three around a point: taking
                    // the point out must not join broken bytes into a digit.
                    ParseCase{"comma_point_inside_a_broken_digit", "\xD9.\xA3", kComma, kNaN, 0},
                    ParseCase{"momayyez_own", "2٫4", kMomayyez, kOk, 2.4},
                    ParseCase{"momayyez_point", "2.4", kMomayyez, kOk, 2.4},
                    ParseCase{"momayyez_slash", "۲/۴", kMomayyez, kOk, 2.4},
                    ParseCase{"momayyez_point_exponent", ".5e1", kMomayyez, kOk, 5},
                    ParseCase{"momayyez_comma_is_thousands", "4,000", kMomayyez, kThousands, 0},
                    ParseCase{"momayyez_comma_as_decimal", "2,4", kMomayyez, kThousands, 0},
                    ParseCase{"momayyez_own_and_point", "2٫4.5", kMomayyez, kNaN, 0},
                    ParseCase{"momayyez_point_and_slash", "2.4/5", kMomayyez, kNaN, 0}),
    CaseName<ParseCase>);

// The invisible marks of pasted Persian text, in UTF-8.
const std::vector<std::pair<const char*, std::string>> kInvisibleMarks = {
    {"U+200E left-to-right mark", "\u200e"},
    {"U+200F right-to-left mark", "\u200f"},
    {"U+061C Arabic letter mark", "\u061c"},
    {"U+202A", "\u202a"},
    {"U+202B", "\u202b"},
    {"U+202C", "\u202c"},
    {"U+202D", "\u202d"},
    {"U+202E", "\u202e"},
    {"U+2066", "\u2066"},
    {"U+2067", "\u2067"},
    {"U+2068", "\u2068"},
    {"U+2069", "\u2069"},
    {"U+200B zero-width space", "\u200b"},
    {"U+200C zero-width non-joiner", "\u200c"},
    {"U+200D zero-width joiner", "\u200d"},
    {"U+FEFF byte-order mark", "\ufeff"},
    {"U+00A0 no-break space", "\u00a0"},
    {"U+202F narrow no-break space", "\u202f"},
};

TEST(ParseInvisibleMarks, AreBlanksAroundTheNumberAndAfterItsSign) {
  for (const auto& [name, mark] : kInvisibleMarks) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ParseDouble(mark + "3", kPoint).value, 3);
    EXPECT_EQ(ParseDouble(mark + "3", kPoint).status, kOk);
    EXPECT_EQ(ParseDouble("3" + mark, kPoint).status, kOk);
    EXPECT_EQ(ParseDouble(" " + mark + "-" + mark + "2٫5" + mark + " ", kComma).value, -2.5);
    EXPECT_EQ(ParseDouble("-" + mark + "/5", kComma).value, -0.5);
    EXPECT_EQ(ParseSingle(mark + mark + "1.2" + mark, kPoint).value, 1.2f);
    // Inside the number they are no blanks.
    EXPECT_EQ(ParseDouble("3" + mark + "5", kPoint).status, kNaN);
    EXPECT_EQ(ParseDouble("3." + mark + "5", kPoint).status, kNaN);
    EXPECT_EQ(ParseDouble("1e" + mark + "5", kPoint).status, kNaN);
    EXPECT_EQ(ParseDouble(mark, kPoint).status, kNaN);
    EXPECT_EQ(ParseDouble(mark + "-" + mark, kPoint).status, kNaN);
  }
}

// Characters next to the invisible marks in the code charts are no blanks.
TEST(ParseInvisibleMarks, TheirNeighboursAreNotBlanks) {
  for (const char* neighbour : {"\u00a1", "\u061b", "\u061d", "\u200a", "\u2010", "\u2029",
                                "\u2030", "\u2065", "\u206a", "\u2060", "\ufefe", "\ufffe"}) {
    SCOPED_TRACE(neighbour);
    EXPECT_EQ(ParseDouble(std::string(neighbour) + "3", kPoint).status, kNaN);
    EXPECT_EQ(ParseDouble("3" + std::string(neighbour), kPoint).status, kNaN);
  }
  // A visible blank between the sign and the digits stays what it was.
  EXPECT_EQ(ParseDouble("- 3", kPoint).status, kNaN);
}

TEST(ParseSingle, EveryDecimalMarkRoundsOnceToSinglePrecision) {
  EXPECT_EQ(ParseSingle("4/2", kPoint).value, 4.2f);
  EXPECT_EQ(ParseSingle("4٫2", kComma).value, 4.2f);
  EXPECT_EQ(ParseSingle("0.1", kMomayyez).value, 0.1f);
  EXPECT_EQ(ParseSingle("3/4028235e38", kPoint).value, FLT_MAX);
  EXPECT_EQ(ParseSingle("3/5e38", kPoint).status, ParseStatus::OutOfRange);
  EXPECT_EQ(ParseDouble("1/5e400", kComma).status, ParseStatus::OutOfRange);
}

TEST(DecimalMarks, TheLocalesOwnFirstThenThePersianMarks) {
  using Marks = std::array<std::string_view, 4>;
  EXPECT_EQ(DecimalMarks(kPoint), (Marks{".", "٫", "/", ""}));
  EXPECT_EQ(DecimalMarks(kComma), (Marks{",", "٫", "/", ""}));
  EXPECT_EQ(DecimalMarks(kMomayyez), (Marks{"٫", ".", "/", ""}));
}

TEST(ParseSingle, RoundsTheDecimalValueOnceToSinglePrecision) {
  EXPECT_EQ(ParseSingle("1.2", kPoint).value, 1.2f);
  EXPECT_EQ(ParseSingle("4.2", kPoint).value, 4.2f);
  EXPECT_EQ(ParseSingle("3.4028235e38", kPoint).value, FLT_MAX);
}

TEST(ParseSingle, AValueBeyondSinglePrecisionIsOutOfRange) {
  EXPECT_EQ(ParseSingle("1e39", kPoint).status, ParseStatus::OutOfRange);
  EXPECT_EQ(ParseSingle("-3.5e38", kPoint).status, ParseStatus::OutOfRange);
  // Still a double, but not a single.
  EXPECT_EQ(ParseDouble("1e39", kPoint).status, ParseStatus::Ok);
  EXPECT_EQ(ParseSingle("1e-60", kPoint).value, 0.0f);
}

struct TextCase {
  const char* name;
  double value;
  NumberFormat format;
  std::string area;  // AreaText

  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class AreaTextForm : public testing::TestWithParam<TextCase> {};

TEST_P(AreaTextForm, RoundsToHundredthsHalvesToEven) {
  const TextCase& c = GetParam();
  EXPECT_EQ(AreaText(c.value, c.format), c.area);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AreaTextForm,
    testing::Values(TextCase{"exact_tie_to_even", 7.125, kPoint, "7.12  cm2/m"},
                    TextCase{"tie_up_to_even", 0.375, kPoint, "0.38  cm2/m"},
                    TextCase{"binary_below_tie", 2.675, kPoint, "2.67  cm2/m"},
                    TextCase{"whole_number", 6, kPoint, "6  cm2/m"},
                    TextCase{"one_decimal", 2.5, kPoint, "2.5  cm2/m"},
                    TextCase{"rounds_up_to_whole", 8.999, kPoint, "9  cm2/m"},
                    TextCase{"negative_small_is_zero", -0.001, kPoint, "0  cm2/m"},
                    TextCase{"negative", -3.456, kPoint, "-3.46  cm2/m"},
                    TextCase{"comma", 3.63, kComma, "3,63  cm2/m"},
                    TextCase{"momayyez", 3.63, kMomayyez, "3٫63  cm2/m"}),
    CaseName<TextCase>);

TEST(DefaultText, DoubleIsShortestFormOfFifteenDigits) {
  EXPECT_EQ(DoubleText(0.1 + 0.2, kPoint), "0.3");
  EXPECT_EQ(DoubleText(-0.0, kPoint), "0");
  EXPECT_EQ(DoubleText(1.7, kComma), "1,7");
  EXPECT_EQ(DoubleText(4000, kPoint), "4000");
  EXPECT_EQ(DoubleText(123456789012345.0, kPoint), "123456789012345");
  EXPECT_EQ(DoubleText(1e20, kPoint), "1E+20");
}

TEST(DefaultText, SingleShowsSevenDigits) {
  EXPECT_EQ(SingleText(1.2f, kPoint), "1.2");
  EXPECT_EQ(SingleText(3.0f, kPoint), "3");
  EXPECT_EQ(SingleText(4.2f, kComma), "4,2");
  EXPECT_EQ(SingleText(1234567.8f, kPoint), "1234568");
}

TEST(CmTextForm, WholeCentimetresThenCm) {
  EXPECT_EQ(CmText(252, kPoint), "252cm");
  EXPECT_EQ(CmText(-20, kComma), "-20cm");
}

}  // namespace

namespace {

// The slow, plainly exact form: the exact binary value printed to two
// decimals (ties to even), read back, printed in 15 significant digits.
std::string ReferenceHundredthsText(double value) {
  char fixed[400];
  const auto end = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed, 2);
  double rounded = 0;
  std::from_chars(fixed, end.ptr, rounded);
  if (rounded == 0) return "0";
  char general[64];
  const auto last =
      std::to_chars(general, general + sizeof general, rounded, std::chars_format::general, 15);
  std::string text(general, last.ptr);
  for (char& c : text) c = c == 'e' ? 'E' : c;
  return text;
}

void ExpectSameAsReference(double value) {
  ASSERT_EQ(HundredthsText(value, kPoint), ReferenceHundredthsText(value)) << value;
}

TEST(HundredthsText, AgreesWithTheExactDecimalRounding) {
  std::mt19937_64 random(20261231);
  // Exact ties are the odd eighths; their neighbours are not ties.
  for (long long m = -20001; m <= 20001; m += 2) {
    const double tie = static_cast<double>(m) / 8;
    ExpectSameAsReference(tie);
    ExpectSameAsReference(std::nextafter(tie, HUGE_VAL));
    ExpectSameAsReference(std::nextafter(tie, -HUGE_VAL));
  }
  std::uniform_real_distribution<double> exponent(-12, 11);
  for (int i = 0; i < 300000; ++i) {
    const double value = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
    ExpectSameAsReference(value);
  }
  for (const double edge : {1e11, -1e11, 99999999999.995, 1e300, 5e-3, 4.999999999999999e-3}) {
    ExpectSameAsReference(edge);
  }
}

TEST(DoubleText, WholeNumbersAgreeWithTheFifteenDigitForm) {
  for (const double whole :
       {1.0, -63.0, 252.0, 999999999999999.0, 1e15, -1e16, 4503599627370497.0}) {
    char general[64];
    const auto last =
        std::to_chars(general, general + sizeof general, whole, std::chars_format::general, 15);
    std::string expected(general, last.ptr);
    for (char& c : expected) c = c == 'e' ? 'E' : c;
    EXPECT_EQ(DoubleText(whole, kPoint), expected);
  }
}

}  // namespace

namespace {

// The exact binary value printed to its decimals (ties to even), with the
// negative zero of a value that rounds to nothing dropped.
std::string ReferenceFixedText(double value, int decimals) {
  char fixed[400];
  const auto end =
      std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed, decimals);
  std::string text(fixed, end.ptr);
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

TEST(FixedText, AgreesWithTheExactDecimalRoundingAtEachPrecision) {
  std::mt19937_64 random(20261232);
  std::uniform_real_distribution<double> exponent(-12, 11);
  for (int decimals = 0; decimals <= 3; ++decimals) {
    SCOPED_TRACE(decimals);
    // Exact ties at three decimals are the odd sixteenths' halves: m / 2000
    // is no binary fraction, but m / 16 lands on 0.0625 and 0.5625.
    for (long long m = -4001; m <= 4001; m += 2) {
      for (const double value : {static_cast<double>(m) / 16, static_cast<double>(m) / 8}) {
        ASSERT_EQ(FixedText(value, decimals, kPoint), ReferenceFixedText(value, decimals));
        const double up = std::nextafter(value, HUGE_VAL);
        ASSERT_EQ(FixedText(up, decimals, kPoint), ReferenceFixedText(up, decimals));
      }
    }
    for (int i = 0; i < 50000; ++i) {
      const double value = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
      ASSERT_EQ(FixedText(value, decimals, kPoint), ReferenceFixedText(value, decimals)) << value;
    }
  }
}

TEST(FixedText, KeepsTrailingZerosAndNeverShowsNegativeZero) {
  EXPECT_EQ(FixedText(2.11, 3, kPoint), "2.110");
  EXPECT_EQ(FixedText(-0.0004, 3, kPoint), "0.000");
  EXPECT_EQ(FixedText(-0.0, 2, kPoint), "0.00");
  EXPECT_EQ(FixedText(0.0625, 3, kPoint), "0.062");  // an exact tie goes to the even digit
  EXPECT_EQ(FixedText(-7.125, 2, kComma), "-7,12");
  EXPECT_EQ(FixedText(3.5, 0, kPoint), "4");
}

}  // namespace

namespace {

// The plainly exact forms the fast paths must agree with: the 15-digit
// default form by the exact general path of to_chars, and a value rounded
// to its significant figures by to_chars from its exact binary value (ties
// to even), read back and printed in that default form.
std::string ReferenceDoubleText(double value) {
  if (std::fabs(value) < 1e15 && value == std::floor(value)) {
    return std::to_string(static_cast<long long>(value));
  }
  char general[64];
  const auto last =
      std::to_chars(general, general + sizeof general, value, std::chars_format::general, 15);
  std::string text(general, last.ptr);
  for (char& c : text) c = c == 'e' ? 'E' : c;
  return text;
}

std::string ReferenceSignificantText(double value, int figures) {
  if (value == 0) return "0";
  char scientific[400];
  const auto end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                 std::chars_format::scientific, figures - 1);
  double rounded = value;
  std::from_chars(scientific, end.ptr, rounded);
  return ReferenceDoubleText(rounded);
}

void ExpectSignificantAsReference(double value, int figures) {
  ASSERT_EQ(SignificantText(value, figures, kPoint), ReferenceSignificantText(value, figures))
      << value << " to " << figures;
}

TEST(SignificantText, AgreesWithTheExactDecimalRoundingOnTiesAndTheirNeighbours) {
  // The exact ties of three figures: (2N + 1)/2 x 10^j for N = 100..999,
  // a binary fraction when j >= 0, or when 5^-j divides 2N + 1.
  for (long long N = 100; N <= 999; ++N) {
    const long long odd = 2 * N + 1;
    for (int j = -6; j <= 12; ++j) {
      double tie = 0;
      if (j >= 0) {
        tie = static_cast<double>(odd) / 2 * std::pow(10.0, j);
      } else {
        const auto fives = static_cast<long long>(std::llround(std::pow(5.0, -j)));
        if (odd % fives != 0) continue;
        tie = std::ldexp(static_cast<double>(odd / fives), j - 1);
      }
      for (const double value : {tie, -tie, std::nextafter(tie, HUGE_VAL),
                                 std::nextafter(tie, -HUGE_VAL), -std::nextafter(tie, HUGE_VAL)}) {
        ExpectSignificantAsReference(value, 3);
      }
    }
  }
  // Next to the powers of ten, where a logarithm misses by one, and next to
  // the carry of 999.5 to 1000.
  for (int j = -30; j <= 30; ++j) {
    const double power = std::pow(10.0, j);
    for (const double value : {power, std::nextafter(power, HUGE_VAL),
                               std::nextafter(power, -HUGE_VAL), 0.9995 * power, 0.99949 * power}) {
      ExpectSignificantAsReference(value, 3);
      ExpectSignificantAsReference(-value, 3);
    }
  }
}

TEST(SignificantText, AgreesWithTheExactDecimalRoundingOverEveryMagnitude) {
  std::mt19937_64 random(20261233);
  std::uniform_real_distribution<double> exponent(-30, 30);
  for (int i = 0; i < 300000; ++i) {
    const double value = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
    ExpectSignificantAsReference(value, 3);
  }
  for (int figures = 1; figures <= 15; ++figures) {
    SCOPED_TRACE(figures);
    for (int i = 0; i < 20000; ++i) {
      ExpectSignificantAsReference(std::pow(10.0, exponent(random)), figures);
    }
  }
  for (const double edge : {DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 1e300, 1e-300}) {
    ExpectSignificantAsReference(edge, 3);
  }
  EXPECT_EQ(SignificantText(-0.0, 3, kPoint), "0");
  EXPECT_EQ(SignificantText(0.0050594, 3, kComma), "0,00506");
  EXPECT_EQ(SignificantText(-1.23456e-7, 3, kMomayyez), "-1٫23E-07");
  EXPECT_EQ(SignificantText(9.996e20, 3, kPoint), "1E+21");
}

TEST(DoubleText, AgreesWithTheFifteenDigitFormOnEveryKindOfValue) {
  std::mt19937_64 random(20261234);
  std::uniform_real_distribution<double> exponent(-30, 30);
  for (int i = 0; i < 200000; ++i) {
    // Any finite double, bit pattern by bit pattern, and values of every magnitude.
    std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) {
      ASSERT_EQ(DoubleText(value, kPoint), ReferenceDoubleText(value));
    }
    value = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
    ASSERT_EQ(DoubleText(value, kPoint), ReferenceDoubleText(value)) << value;
  }
  // Decimals of few digits, whose shortest forms are short, and thirds, whose are long.
  for (int m = -3000; m <= 3000; ++m) {
    for (const double value : {m / 100.0, m / 3.0, m * 1e-6, m * 1e13 + 0.5}) {
      ASSERT_EQ(DoubleText(value, kPoint), ReferenceDoubleText(value)) << value;
    }
  }
  EXPECT_EQ(DoubleText(0.00012, kComma), "0,00012");
  EXPECT_EQ(DoubleText(0.000012, kMomayyez), "1٫2E-05");
  EXPECT_EQ(DoubleText(1.5e15, kPoint), "1.5E+15");
  EXPECT_EQ(DoubleText(-2.5, kPoint), "-2.5");
}

}  // namespace
