#pragma once

#include <vector>

#include "practice_check/practice_check.h"
#include "practice_check/rankine_pressure.h"

// The forces on the wall at service level, per metre: the weights of the
// concrete and of the soil it carries, the active thrust on the vertical
// plane through the heel end, the surcharge (a variable load: its thrust
// always acts, its weight never resists), and the passive resistance in
// front of the shear key when it is counted. x from the toe, y up from the
// footing's underside.

// Unit weight of reinforced concrete, t/m3.
inline constexpr double kConcreteWeight = 2.4;
// Cohesion in kg/cm2 to t/m2.
inline constexpr double kTonnesPerSquareMetrePerKgPerSquareCm = 10;

struct WallLoads {
  std::vector<WallLoad> loads;  // in the order they are summed
  double Ka = kNotReached;
  double Lb = kNotReached;          // stem's top back corner to the heel end, m
  double Hvirtual = kNotReached;    // H' = Htot + Lb tan(beta), m
  double crackDepth = kNotReached;  // z0, m, with the tension crack; NaN without
  double Kp = kNotReached;          // NaN when passive resistance is not counted
  double passive = 0;               // Pp in front of the key, t/m
  LinearPressure stem;              // horizontal pressure on the stem by depth from its top, t/m2
};

WallLoads ComputeWallLoads(const CheckWall& wall, const CheckSoil& soil);

// The cohesion in t/m2.
double CohesionTonnes(const CheckSoil& soil);
