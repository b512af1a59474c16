#pragma once

#include "practice_check/check_types.h"
#include "practice_check/wall_loads.h"

// The wall as a rigid body at service level (IBC 2021 §1807.2.3):
// overturning about the toe, sliding on the base with the key's passive
// resistance, the resultant in the middle third and the soil pressure under
// the footing. The surcharge's weight never resists; the middle third and
// bearing are taken with it and without it, and the worse governs. The
// water's uplift lowers sum V and adds to sum MO.

// The soil pressures under a footing of width B from a resultant sumV at e
// from its centre (t/m, m): linear while |e| <= B/6, a triangle beyond.
struct EdgePressures {
  double qmax = kNotReached;  // t/m2; NaN when the resultant leaves the base (|e| >= B/2)
  double qmin = kNotReached;
};
EdgePressures EdgePressuresOf(double sumV, double e, double B);

// What one load adds to the sums of its case, t/m and t.m/m about the toe:
// a weight times `deadFactor` (1, or 1 - kv in an earthquake); the uplift
// lowers V and its moment overturns; the surcharge's weight is summed apart,
// for the case with it alone.
struct LoadContribution {
  double V = 0, MR = 0, H = 0, MO = 0, surchargeV = 0, surchargeM = 0;
};
LoadContribution ContributionOf(const WallLoad& load, double deadFactor);

// The static case.
StabilityCase CheckWallStability(const WallLoads& loads, const CheckWall& wall,
                                 const CheckSoil& soil);

// The seismic case: the static loads with the weights times (1 - kv), and
// the increments and inertia forces.
StabilityCase CheckSeismicStability(const WallLoads& loads, const CheckWall& wall,
                                    const CheckSoil& soil);
