#include "practice_check/figure_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
