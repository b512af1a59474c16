#include "practice_check/figure_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

namespace {

// A formula's text holds its number format by reference: one made from a
// temporary format would read it after it is gone, so none can be.
static_assert(std::is_constructible_v<FormulaText, const NumberFormat&>);
static_assert(!std::is_constructible_v<FormulaText, NumberFormat>);

TEST(CheckFigureText, ThreeSignificantFiguresWithoutTrailingZeros) {
  NumberFormat comma;
  comma.decimalSeparator = ",";
  const struct {
    const char* name;
    double value;
    const char* text;
  } cases[] = {
      {"tens", 35.94, "35.9"},
      {"units", 4.705, "4.71"},  // 4.705 is 4.70500000000000007... in binary: up
      {"below_the_tie_in_binary", 0.1235, "0.123"},  // 0.12349999999999999867...
      {"exact_tie_to_even", 1.125, "1.12"},
      {"small", 0.0050594, "0.00506"},
      {"thousands", 1234.5, "1230"},
      {"whole", 10, "10"},
      {"trailing_zero", 8.7965, "8.8"},
      {"negative", -3.14159, "-3.14"},
      {"zero", 0, "0"},
      {"carry", 9.996, "10"},
      {"not_finite", NAN, "—"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckFigureText(c.value, NumberFormat{}), c.text);
  }
  EXPECT_EQ(CheckFigureText(20.593965, comma), "20,6");
}

}  // namespace

namespace {

// A formula is the same text whether its pieces land in the buffer, spill
// past its end into a string, or take the slow exact path (a figure far from
// one, a long separator): each figure as CheckFigureText, each constant as
// DoubleText.
TEST(FormulaText, TheSameTextInTheBufferAndPastIt) {
  NumberFormat longSeparator;
  longSeparator.decimalSeparator = std::string(70, ',');  // longer than a number's own buffer
  const double figures[] = {35.94, -0.0050594, 1e-300, 1234.5, 0, 9.996, 2.5e25};
  const double constants[] = {0.85, 1000, 0.0018, 1.0 / 3, -2.5e-7, 4503599627370497.0};
  for (const NumberFormat& format : {NumberFormat{}, longSeparator}) {
    FormulaText text(format);
    std::string expected;
    for (int round = 0; round < 40; ++round) {  // some 2000 bytes: past the buffer
      for (const double value : figures) {
        text << " f = " << FormulaText::Figure{value};
        expected += " f = " + CheckFigureText(value, format);
      }
      for (const double value : constants) {
        text << "; k " << FormulaText::Constant{value};
        expected += "; k " + DoubleText(value, format);
      }
    }
    EXPECT_EQ(text.Take(), expected);
  }
  const NumberFormat point;
  FormulaText shortText(point);
  EXPECT_EQ(
      (shortText << "FS = " << FormulaText::Figure{7.6149} << " >= " << FormulaText::Constant{1.5})
          .Take(),
      "FS = 7.61 >= 1.5");
}

}  // namespace
