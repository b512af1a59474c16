#pragma once

#include <string>

#include "design/design_record.h"
#include "practice_check/check_data_reading.h"
#include "practice_check/check_types.h"

// The wall the check takes: the method's own (the run's unrounded B and t,
// its single-precision Htot, a toe of B/2 - t, a stem 0.30 m at its top and
// t at its base, and the method's shear key when its sliding stage asked for
// one) with each dimension the engineer set in its place.

// True when the run computed B and t: the check then exists.
bool RunGaveProportions(const DesignRecord& record);

// The method's wall of a run that computed B and t.
CheckWall MethodWall(const DesignRecord& record);

struct WallReading {
  CheckWall wall;
  std::string refusal;  // names the dimension that cannot be built; empty when it can
};

// The method's wall with the engineer's dimensions, and whether it can be built.
WallReading CheckWallOf(const DesignRecord& record, const SetDimensions& set);
