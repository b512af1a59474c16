#pragma once

#include "design/boxes.h"
#include "design/number_text.h"

// The click of Command1: reads the eleven design data from their boxes,
// designs the wall and writes the results, or stops at the first failed
// check with its message in Text6. Never throws. DesignWall (design_record.h)
// is the same run that also hands back its figures.
void RunDesign(Boxes& boxes, const NumberFormat& format);
