/*
 * Rules out wider walls by comparing three mean pressures with the allowable.
 */
#include "design_search/bearing_bound.h"

#include "practice_check/wall_loads.h"  // kTonnesPerSquareMetrePerKgPerSquareCm

bool NoWiderWallMeetsTheAllowable(const CheckSoil& soil, double B0, double V0, double B1,
                                  double V1) {
  if (soil.bearingComputed) return false;
  const double allowable = soil.qa * kTonnesPerSquareMetrePerKgPerSquareCm;  // t/m2
  // With 20 t/m2 allowable, 50 t/m on 2 m and 61 on 2.5 m give 25, 24.4 and 22: true.
  return V0 / B0 > allowable && V1 / B1 > allowable && (V1 - V0) / (B1 - B0) > allowable;
}
