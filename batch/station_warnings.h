#pragma once

#include <string>

#include "design/boxes.h"
#include "design/number_text.h"

// The short names of the unit-slip warnings that a station's data raise
// ("fy_high", "k_low"), in the order of the warnings table, joined by ";";
// empty when no datum lies outside its usual range. The data are read from
// the boxes as the design run reads them.
std::string StationWarnings(const Boxes& boxes, const NumberFormat& format);
