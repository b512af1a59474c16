#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The user's regional number format, as the window's locale gives it.
// UTF-8, so a Persian momayyez "٫" works as well as "." or ",".
struct NumberFormat {
  std::string decimalSeparator = ".";
};

enum class ParseStatus {
  Ok,
  NotANumber,
  OutOfRange,
  // A number but for a thousands separator, or the point or comma that is
  // the decimal separator of other locales: "4,000" where the point is the
  // separator. Told apart so that the notice can say how to write it.
  ThousandsSeparator,
};

template <typename Number>
struct Parsed {
  ParseStatus status = ParseStatus::NotANumber;
  // The number when status is Ok; for OutOfRange, an infinity of its sign
  // (the side of the type's range it lies beyond); else 0.
  Number value = 0;
};

// The decimal marks a text may use in this format, the user's own first:
// the user's separator, the Persian momayyez "٫" (Persian keyboards type it
// whatever the locale), the slash (Persian writers mark decimals with it:
// "2/4" is 2.4), and the point where the momayyez is the user's own. The
// other of point and comma is never a decimal mark: in a point locale
// "4,000" is four thousand written with a separator, not 4. Slots left
// over are empty; the first views the format's own string.
std::array<std::string_view, 4> DecimalMarks(const NumberFormat& format);

// Reads a box's text as a number: optional blanks, an optional sign, digits
// (ASCII, Persian or Arabic-Indic) with at most one decimal mark of the
// format, an optional exponent, optional blanks. Blanks are the space, the
// tab, and the invisible marks that text pasted from Persian documents
// carries (direction marks, zero-width characters, the byte-order mark,
// no-break spaces); the invisible marks may also stand between the sign and
// what follows it. Nothing else is a number. The value is the text's exact
// decimal value correctly rounded.
Parsed<float> ParseSingle(std::string_view text, const NumberFormat& format);
Parsed<double> ParseDouble(std::string_view text, const NumberFormat& format);

// The default text of a double: rounded to at most 15 significant digits,
// shortest form, no trailing zeros, the user's decimal separator; "0", never
// "-0". Only finite values are ever shown.
std::string DoubleText(double value, const NumberFormat& format);
// The same appended to `out`, for texts built of many numbers.
void AppendDoubleText(std::string& out, double value, const NumberFormat& format);

// The value rounded to `figures` significant figures (1 to 15) from its
// exact binary value, an exact tie to the even last digit, in its default
// text: DoubleText of the double nearest that decimal ("0.00506", "1230").
std::string SignificantText(double value, int figures, const NumberFormat& format);
void AppendSignificantText(std::string& out, double value, int figures, const NumberFormat& format);

// The same two texts written at `dest`, for a buffer of many numbers: the
// length written, or 0 when nothing was (the text does not fit in
// `capacity`, or the value needs the slow exact path): then append instead.
std::size_t WriteDoubleText(char* dest, std::size_t capacity, double value,
                            const NumberFormat& format);
std::size_t WriteSignificantText(char* dest, std::size_t capacity, double value, int figures,
                                 const NumberFormat& format);

// The default text of a single-precision value: at most 7 significant digits.
std::string SingleText(float value, const NumberFormat& format);

// The exact binary value rounded to hundredths, an exact tie going to the
// even hundredth (7.125 gives 7.12).
double RoundToHundredths(double value);

// The default text of the value rounded to hundredths: the same as
// DoubleText(RoundToHundredths(value)), "7.12" for 7.125, "6" for 6.
std::string HundredthsText(double value, const NumberFormat& format);

// The value with exactly `decimals` decimals (0 to 3), rounded from the
// exact binary value with an exact tie to the even last digit, the user's
// separator: "2.110" for 2.11 and 3 decimals; a value that rounds to zero
// is "0.000", never "-0.000". Only finite values.
std::string FixedText(double value, int decimals, const NumberFormat& format);

// A steel area in cm2/m as the drawing shows it: "3.63  cm2/m".
std::string AreaText(double area, const NumberFormat& format);

// A whole number of centimetres as the drawing shows it: "252cm".
std::string CmText(double wholeCentimetres, const NumberFormat& format);
