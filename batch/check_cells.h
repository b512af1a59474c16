#pragma once

#include <array>
#include <string>

#include "practice_check/check_types.h"

// ---- The batch's columns of the check -----------------------------------------

inline constexpr std::array<const char*, 23> kCheckBatchColumns{
    "check_outcome",
    "failing_checks",
    "FS_overturning",
    "FS_sliding",
    "e_m",
    "qmax_kgcm2",
    "stem_As",
    "stem_bars",
    "heel_As",
    "heel_bars",
    "toe_As",
    "toe_bars",
    "FS_overturning_seismic",
    "FS_sliding_seismic",
    "e_seismic_m",
    "qmax_seismic_kgcm2",
    "concrete_m3",
    "steel_kg",
    "cost",
    "qu_kgcm2",
    "FS_bearing",
    "qu_seismic_kgcm2",
    "FS_bearing_seismic",
};

// Every cell of those columns, in their order: factors and e to 3 decimals,
// pressures (kg/cm2) and areas (cm2/m) to 2, the checked wall's concrete
// (m3) and cost to 3 and its steel (kg) to 1 (the design's cost model),
// rounded half to even from the binary value, "-0.000" written "0.000";
// empty when not computed (qu and FS_bearing with the bearing capacity
// given).
std::array<std::string, kCheckBatchColumns.size()> CheckBatchCells(const PracticeCheck& check);
