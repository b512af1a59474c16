#pragma once

#include "design/design_record.h"
#include "design/number_text.h"
#include "practice_check/check_types.h"
#include "practice_check/scale_drawing.h"

// The wall of the check to current practice drawn to scale, as rows for the
// painter of the method's wall: the check's outline and pressure diagrams
// (its CheckDrawing), dimension lines with the wall's dimensions as
// checked, the ground in front at the frost depth of `record`, the
// surcharge when there is one, the pressures' figures and the bars of the
// stem, heel, toe and key at their places. Empty (no wall) when the check
// has no figures: not reached or refused.
ScaleDrawing CheckScaleDrawing(const PracticeCheck& check, const DesignRecord& record,
                               const NumberFormat& format);
