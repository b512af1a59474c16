#pragma once

#include "practice_check/check_types.h"
#include "practice_check/wall_loads.h"

// The ordinates of the wall drawn to scale: the outlines of the stem, the
// footing and the key, the backfill's surface, the horizontal earth pressure
// on the plane through the heel end and the service soil pressure under the
// footing in the case that gives qmax.
CheckDrawing DrawingOf(const CheckWall& wall, const WallLoads& loads, const CheckSoil& soil,
                       const StabilityCase& stability);
