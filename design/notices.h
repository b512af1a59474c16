#pragma once

#include <string>
#include <string_view>

#include "design/number_text.h"
#include "design/run_outcome.h"

// The program's own notices for data it cannot use: an input that is not a
// number, and data for which the method's formulas have no value (a zero
// divisor, the square root of a negative value, an overflow). Each says
// what to change.
namespace notice {

// The input named by its label's words is not a number.
std::string NotANumber(std::string_view inputName);
// The input named by its label's words is too large to hold.
std::string OutOfRange(std::string_view inputName);
// The input would be a number but for a thousands separator (or the point
// or comma of another locale): says that none is used and which decimal
// marks the format takes.
std::string ThousandsSeparator(std::string_view inputName, const NumberFormat& format);

// The input lies outside its physical range: it must be greater than zero,
// it must not be negative, or (an angle) it must lie from 0 up to but not
// including 90 degrees.
std::string NotPositive(std::string_view inputName);
std::string Negative(std::string_view inputName);
std::string AngleOutOfRange(std::string_view inputName);

// The notice of a limit of the method: what has no value, and the inputs
// (by their labels' words) that lead there.
std::string MethodLimitNotice(MethodLimit limit);

// Bar calculator. Its notices stand in Text14, a third as wide as the
// message line, and must be read there whole: they name the inputs by the
// symbols their labels write (As, F'c, Fy) and say what to fix in few words.
// Each begins with a Persian word, so that the box lays it out right to left.
extern const std::string_view kNoDiameter;
// The spacing the area asks for leaves no room between the bars: a larger
// diameter, or at the largest one, two layers of bars.
extern const std::string_view kSpacingBelowDiameter;
extern const std::string_view kSpacingBelowLargestDiameter;
extern const std::string_view kBarOutOfRange;
// The calculator names its inputs by their symbols, in the notices of the
// design data (NotANumber, OutOfRange, NotPositive); only a thousands
// separator gets a shorter notice of its own, to fit the box.
std::string BarThousandsSeparator(std::string_view symbol, const NumberFormat& format);
extern const std::string_view kRequiredAreaSymbol;      // Text24
extern const std::string_view kConcreteStrengthSymbol;  // Text3
extern const std::string_view kYieldStressSymbol;       // Text4

}  // namespace notice
