#pragma once

#include "practice_check/check_types.h"

// The base's resistance to sliding, t/m:
//   mu:   R = mu sum V (the method's friction factor);
//   soil: R = sum V tan(k1 phi_f) + B k2 c_f, with k1 = k2 = 2/3 unless set
//         (Das, Principles of Foundation Engineering, a retaining wall's
//         check for sliding along the base).
// The passive resistance in front of the key and the footing is added to it
// by the stability check. phi_f in degrees, c_f from kg/cm2 to t/m2.
struct SlidingResistance {
  bool onSoil = false;
  double mu = 0;        // with `mu`
  double tanDelta = 0;  // tan(k1 phi_f), with `soil`
  double adhesion = 0;  // B k2 c_f, t/m, with `soil`

  double Of(double sumV) const { return onSoil ? sumV * tanDelta + adhesion : mu * sumV; }
};

SlidingResistance SlidingResistanceOf(const CheckSoil& soil, double B);
