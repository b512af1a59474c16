#pragma once

#include <array>
#include <string>
#include <string_view>

#include "design/design_record.h"
#include "practice_check/check_data_reading.h"
#include "practice_check/check_types.h"

// The wall the check takes: the method's own (the run's unrounded B and t,
// its single-precision Htot, a toe of B/2 - t, a stem 0.30 m at its top and
// t at its base, and the method's shear key when its sliding stage asked for
// one) with each dimension the engineer set in its place.

// True when the run gave B and t for a wall: it computed them and passed the
// toe's gate (B x 0.5 - t > 0). The check then exists.
bool RunGaveProportions(const DesignRecord& record);

// True when the run read every datum and computed Htot: the check exists
// without the method's B and t when the engineer set all seven dimensions.
bool RunGaveHeight(const DesignRecord& record);

// The keys of the seven dimensions of the wall, in kCheckData.
inline constexpr std::array<std::string_view, 7> kDimensionKeys{
    "B_check_cm",   "t_check_cm",   "toe_check_cm", "stem_top_cm",
    "stem_base_cm", "key_depth_cm", "key_width_cm"};

// True when every one of the seven dimensions has a text.
bool AllDimensionsSet(const CheckDataTexts& texts);

// The method's wall of a run that computed B and t.
CheckWall MethodWall(const DesignRecord& record);

struct WallReading {
  CheckWall wall;
  std::string refusal;  // names the dimension that cannot be built; empty when it can
};

// The method's wall with the engineer's dimensions, and whether it can be built.
WallReading CheckWallOf(const DesignRecord& record, const SetDimensions& set);
