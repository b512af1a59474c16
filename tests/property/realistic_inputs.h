#pragma once

#include <random>

#include "tests/property/input_case.h"

// Data an engineer might type: every input inside its engineering range,
// written with a random number of decimals, the locale's separator (point,
// comma or momayyez) and now and then Persian digits.
InputCase RealisticCase(std::mt19937_64& random);
