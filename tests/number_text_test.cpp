#include "design/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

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
                    ParseCase{"other_separator", "1.7", kComma, ParseStatus::NotANumber, 0},
                    ParseCase{"comma_under_point", "1,7", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"two_separators", "1.2.3", kPoint, ParseStatus::NotANumber, 0},
                    ParseCase{"thousands_separator", "4,000.5", kPoint, ParseStatus::NotANumber, 0},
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
