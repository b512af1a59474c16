#pragma once

#include "practice_check/check_types.h"

// A bound on the soil's pressure under wider walls, for a search that walks
// B up with the stem, key and toe held. The greatest pressure under a
// footing is no less than its mean V/B. Held so, V grows with B (a longer
// heel: footing and soil) at its rate between two walls or faster (a
// sloping backfill's wedge and thrust): where the two walls' means and that
// rate all pass the allowable qa, so does the mean of every wider wall, and
// none meets qa (IBC 2021 §1806.1). Only with the allowable given: the
// bearing capacity computed grows with B too.

// B0 < B1, m; V0 and V1 the static case's sum V without the surcharge's
// weight, t/m. False where a figure is missing.
bool NoWiderWallMeetsTheAllowable(const CheckSoil& soil, double B0, double V0, double B1,
                                  double V1);
