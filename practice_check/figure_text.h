#pragma once

#include <string>

#include "design/number_text.h"

// A figure of a printed formula: the value rounded to three significant
// figures, then in the default text (no trailing zeros, the user's decimal
// separator): "35.9", "4.71", "0.00506", "1230", "0"; "—" for a value that is not finite.
// A name of its own: the method's FigureText (design/design_record.h), which
// keeps whole numbers from 100 up, is linked into the same programs.
std::string CheckFigureText(double value, const NumberFormat& format);
