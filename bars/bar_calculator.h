#pragma once

#include "design/boxes.h"
#include "design/number_text.h"

// The click of Command2: turns the required steel area of Text24 and the
// diameter chosen in List1 into a bar spacing (Text23) and the development
// lengths of top and bottom bars (Text14, Text13). Never throws.
void RunBarCalculator(Boxes& boxes, const NumberFormat& format);
