/*
 * Judges one load case's stability by comparing its computed figures with a set of limits. The
 * static and seismic cases differ only in those limits, built from the soil data, so both go
 * through the same comparisons.
 */
#include "practice_check/stability_verdicts.h"

#include <cmath>

#include "design/single_precision.h"
#include "practice_check/wall_loads.h"  // kTonnesPerSquareMetrePerKgPerSquareCm

namespace {

// A factor of NaN has no thrust to resist.
bool FactorHolds(double factor, double least) { return std::isnan(factor) || factor >= least; }

}  // namespace

CaseLimits StaticLimits(const CheckSoil& soil) {
  return {soil.fsOverturningMin, soil.fsSlidingMin, 6, 1, soil.fsBearingMin};
}

CaseLimits SeismicLimits(const CheckSoil& soil) {
  return {soil.fsOverturningSeismicMin, soil.fsSlidingSeismicMin, 3, soil.qaSeismicFactor,
          soil.fsBearingSeismicMin};
}

CaseVerdicts VerdictsOf(const StabilityCase& s, const CheckWall& wall, const CheckSoil& soil,
                        const CaseLimits& limits) {
  CaseVerdicts v;
  v.overturning = FactorHolds(s.FSoverturning, limits.fsOverturningMin);
  v.sliding = FactorHolds(s.FSsliding, limits.fsSlidingMin);
  // With B = 3 m, |e| may reach 0.5 m under the static divisor 6 and 1 m under the seismic 3.
  v.middleThird = std::fabs(s.e) <= wall.B / limits.eDivisor;
  if (s.resultantLeaves) {
    v.bearing = false;
  } else if (soil.bearingComputed) {
    v.bearing = FactorHolds(s.FSbearing, limits.fsBearingMin);
  } else {
    // qmax <= qa, both in t/m2.
    v.bearing = s.qmax <= limits.qaFactor * soil.qa * kTonnesPerSquareMetrePerKgPerSquareCm;
  }
  return v;
}

// The factors of safety are left out of the test, since NaN is a legitimate value for them.
bool FiguresWithinReach(const StabilityCase& s) {
  return AllFinite({s.sumV, s.sumMR, s.sumH, s.sumMO, s.sumVWith, s.sumMRWith, s.e}) && s.sumV > 0;
}
