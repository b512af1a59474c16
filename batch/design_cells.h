#pragma once

#include <array>
#include <string>

#include "design_search/design_search.h"

// ---- The batch's columns of the design to current practice (--design) -------

inline constexpr std::array<const char*, 12> kDesignBatchColumns{
    "design_outcome",     "design_B_cm",         "design_t_cm",         "design_toe_cm",
    "design_stem_top_cm", "design_stem_base_cm", "design_key_depth_cm", "design_key_width_cm",
    "design_concrete_m3", "design_steel_kg",     "design_cost",         "design_governing",
};

// Every cell of those columns, in their order: the outcome's word; the
// seven dimensions in cm, shortest ("215", "212.5"; 0 and 0 for no key);
// concrete (m3) and cost to 3 decimals, steel (kg) to 1; what governs each
// free one of B, t, toe, stem top and stem base, "B:sliding;t:range;...".
// Only the outcome's word when no wall was found.
std::array<std::string, kDesignBatchColumns.size()> DesignBatchCells(const DesignResult& design);
