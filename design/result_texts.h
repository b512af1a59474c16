#pragma once

#include "design/boxes.h"
#include "design/design_record.h"
#include "design/number_text.h"

// Puts the texts of a complete run on the drawing once every section has
// passed: fixed steel values, footing dimensions, footing steel (AsHeel and
// AsToe in cm2/m) and the labels, in that order. Nothing here can fail.
void WriteResultTexts(Boxes& boxes, const DesignRecord& record, const NumberFormat& format);
