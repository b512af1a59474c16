#pragma once

#include <string_view>

// The shapes that a number may take on the screen, to tell a result that the
// engine formed from a sound value from anything else.

// "nan" or "inf" in any letter case, anywhere in the text.
bool HoldsNanOrInf(std::string_view text);

// A printed number: an optional minus, ASCII digits, at most one decimal
// separator, an optional exponent "E+20". Never "-0". With at most
// `maxDecimals` digits after the separator unless an exponent follows.
bool IsPrintedNumber(std::string_view text, std::string_view separator, int maxDecimals);

// A steel area: a number to hundredths followed by "  cm2/m".
bool IsAreaText(std::string_view text, std::string_view separator);

// A whole number of centimetres followed by "cm".
bool IsCmText(std::string_view text, std::string_view separator);

// A number, then "m ", then `words`, the number being `value` to seven
// significant digits (the drawing's height and frost-depth labels).
bool IsMetreLabel(std::string_view text, std::string_view separator, std::string_view words,
                  float value);

// The value of a printed number, to compare against what was typed.
double PrintedValue(std::string_view number, std::string_view separator);
