#pragma once

#include "design/number_text.h"
#include "practice_check/check_types.h"
#include "practice_check/factored_loads.h"

// The stem, the heel, the toe and the shear key designed to ACI 318-19 under
// their factored forces, and the shrinkage and temperature steel of the stem
// and the footing: adds the member rows (flexure, then shear, member by
// member) and the steel table to `check`.
void AddMemberChecks(PracticeCheck& check, const MemberForces& forces, const NumberFormat& format,
                     CheckFormulas formulas);
