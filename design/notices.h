#pragma once

#include <string>
#include <string_view>

// The program's own notices for data it cannot use: an input that is not a
// number, and data for which the method's formulas have no value (a zero
// divisor, the square root of a negative value, an overflow). Each says
// what to change.
namespace notice {

// The input named by its label's words is not a number.
std::string NotANumber(std::string_view inputName);
// The input named by its label's words is too large to hold.
std::string OutOfRange(std::string_view inputName);

// Earth pressure and footing proportions cannot be computed.
extern const std::string_view kEarthPressure;
// Cohesion so large that the overturning moment is negative.
extern const std::string_view kNegativeOverturning;
// Overturning, middle third or bearing cannot be computed.
extern const std::string_view kStability;
// A section thinner than the 6.5 cm to its steel: no effective depth.
extern const std::string_view kThinSection;
// A section whose shear or bending cannot be computed.
extern const std::string_view kSection;
// No horizontal thrust at all: no sliding safety factor.
extern const std::string_view kSliding;

// Bar calculator.
extern const std::string_view kNoDiameter;
extern const std::string_view kZeroArea;
extern const std::string_view kConcreteStrengthNotPositive;
extern const std::string_view kBarOutOfRange;
extern const std::string_view kRequiredAreaName;

}  // namespace notice
