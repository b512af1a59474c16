#pragma once

#include <string>

#include "design/number_text.h"

// A figure of a printed formula: the value rounded to three significant
// figures, then in the default text (no trailing zeros, the user's decimal
// separator): "35.9", "4.71", "0.00506", "1230", "0"; "—" for a value that is not finite.
std::string FigureText(double value, const NumberFormat& format);
