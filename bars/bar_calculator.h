#pragma once

#include "design/boxes.h"
#include "design/number_text.h"

// The development length of a bar is kDevelopmentFactor x its area x fy /
// sqrt(fc), cm, times kTopBarFactor for a bar at the top of a section (more
// than 30 cm of fresh concrete below it), and never less than
// (kLeastDevelopmentFactor / 10) x fy.
inline constexpr double kDevelopmentFactor = 0.06;
inline constexpr double kTopBarFactor = 1.4;
inline constexpr double kLeastDevelopmentFactor = 0.0798;

// The click of Command2: turns the required steel area of Text24 and the
// diameter chosen in List1 into a bar spacing (Text23) and the development
// lengths of top and bottom bars (Text14, Text13). Never throws.
void RunBarCalculator(Boxes& boxes, const NumberFormat& format);
