#include "practice_check/sliding_resistance.h"

#include <cmath>

#include "practice_check/rankine_pressure.h"
#include "practice_check/wall_loads.h"

SlidingResistance SlidingResistanceOf(const CheckSoil& soil, double B) {
  SlidingResistance r;
  r.onSoil = soil.slidingOnSoil;
  r.mu = soil.mu;
  if (r.onSoil) {
    r.tanDelta = std::tan(Radians(soil.k1 * soil.phiFoundation));
    r.adhesion = B * soil.k2 * soil.cFoundation * kTonnesPerSquareMetrePerKgPerSquareCm;
  }
  return r;
}
