#pragma once

#include <string>

#include "design/number_text.h"

// A figure of the run as a table shows it beside its formula: three
// significant digits, whole numbers from 100 up, never an exponent, the
// user's decimal separator ("7.61", "0.00234", "35870"). The formulas of
// the checks round their numbers the same way, so a value column and its
// formula agree. Empty for a figure without value (not reached).
std::string FigureText(double value, const NumberFormat& format);
