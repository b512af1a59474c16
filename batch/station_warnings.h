#pragma once

#include <array>
#include <string>
#include <string_view>

#include "batch/station_columns.h"
#include "design/number_text.h"

// The short names of the unit-slip warnings that a station's data raise
// ("fy_high", "k_low"), in the order of the warnings table, joined by ";";
// empty when no datum lies outside its usual range. `inputs` are the
// station's eleven texts in the order of kDesignData, read as the design
// run reads them.
std::string StationWarnings(const std::array<std::string_view, kStationInputCount>& inputs,
                            const NumberFormat& format);
