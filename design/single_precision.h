#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

// Rounds a double to single precision, as the numeric model asks for a few
// named quantities. A value beyond float's range becomes an infinity (as the
// hardware would round it) instead of the undefined behaviour of a plain
// cast, so that the stage's finiteness check refuses it.
inline float Single(double value) {
  // Halfway between FLT_MAX and 2^128: from here up, rounding overflows.
  constexpr double kOverflowThreshold = 0x1.ffffffp127;
  if (value >= kOverflowThreshold) return std::numeric_limits<float>::infinity();
  if (value <= -kOverflowThreshold) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// True when every value is a finite number: no division by zero, square root
// of a negative value or overflow has reached any of them.
inline bool AllFinite(std::initializer_list<double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}
