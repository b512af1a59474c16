#pragma once

#include <string>
#include <string_view>

// The user's regional number format, as the window's locale gives it.
// UTF-8, so a Persian momayyez "٫" works as well as "." or ",".
struct NumberFormat {
  std::string decimalSeparator = ".";
};

enum class ParseStatus { Ok, NotANumber, OutOfRange };

template <typename Number>
struct Parsed {
  ParseStatus status = ParseStatus::NotANumber;
  Number value = 0;  // meaningful only when status is Ok
};

// Reads a box's text as a number: optional blanks, an optional sign, digits
// (ASCII, Persian or Arabic-Indic) with at most one decimal separator of the
// user's format, an optional exponent, optional blanks. Nothing else is a
// number. The value is the text's exact decimal value correctly rounded.
Parsed<float> ParseSingle(std::string_view text, const NumberFormat& format);
Parsed<double> ParseDouble(std::string_view text, const NumberFormat& format);

// The default text of a double: rounded to at most 15 significant digits,
// shortest form, no trailing zeros, the user's decimal separator; "0", never
// "-0". Only finite values are ever shown.
std::string DoubleText(double value, const NumberFormat& format);

// The default text of a single-precision value: at most 7 significant digits.
std::string SingleText(float value, const NumberFormat& format);

// The exact binary value rounded to hundredths, an exact tie going to the
// even hundredth (7.125 gives 7.12).
double RoundToHundredths(double value);

// The default text of the value rounded to hundredths: the same as
// DoubleText(RoundToHundredths(value)), "7.12" for 7.125, "6" for 6.
std::string HundredthsText(double value, const NumberFormat& format);

// A steel area in cm2/m as the drawing shows it: "3.63  cm2/m".
std::string AreaText(double area, const NumberFormat& format);

// A whole number of centimetres as the drawing shows it: "252cm".
std::string CmText(double wholeCentimetres, const NumberFormat& format);
