#include "practice_check/stability_checks.h"

#include <cmath>

EdgePressures EdgePressuresOf(double sumV, double e, double B) {
  EdgePressures p;
  const double ae = std::fabs(e);
  if (!(ae < B / 2)) return p;  // the resultant leaves the base: no pressure holds it
  if (ae <= B / 6) {
    p.qmax = sumV / B * (1 + 6 * ae / B);
    p.qmin = sumV / B * (1 - 6 * ae / B);
  } else {
    // Only part of the base bears: a triangle over 3 (B/2 - |e|).
    p.qmax = 2 * sumV / (3 * (B / 2 - ae));
    p.qmin = 0;
  }
  return p;
}

StabilityCase CheckWallStability(const WallLoads& loads, const CheckWall& wall,
                                 const CheckSoil& soil) {
  StabilityCase s;
  double sumV = 0, sumMR = 0, sumH = 0, sumMO = 0, surchargeV = 0, surchargeM = 0;
  for (const WallLoad& load : loads.loads) {
    if (load.kind == LoadKind::SurchargeWeight) {
      surchargeV += load.V;
      surchargeM += load.V * load.x;
      continue;
    }
    sumV += load.V;
    sumMR += load.V * load.x;
    sumH += load.H;
    sumMO += load.H * load.y;
  }
  s.sumV = sumV;
  s.sumMR = sumMR;
  s.sumH = sumH;
  s.sumMO = sumMO;
  s.passive = loads.passive;
  s.sumVWith = sumV + surchargeV;
  s.sumMRWith = sumMR + surchargeM;
  // A factor whose denominator is not positive (no thrust) has no value and passes.
  if (sumMO > 0) s.FSoverturning = sumMR / sumMO;
  if (sumH > 0) s.FSsliding = (soil.mu * sumV + loads.passive) / sumH;

  const double B = wall.B;
  s.eWithout = B / 2 - (sumMR - sumMO) / sumV;
  s.eWith = B / 2 - (s.sumMRWith - sumMO) / s.sumVWith;
  s.e = std::fabs(s.eWith) > std::fabs(s.eWithout) ? s.eWith : s.eWithout;

  const EdgePressures without = EdgePressuresOf(sumV, s.eWithout, B);
  const EdgePressures with = EdgePressuresOf(s.sumVWith, s.eWith, B);
  s.qmaxWithout = without.qmax;
  s.qminWithout = without.qmin;
  s.qmaxWith = with.qmax;
  s.qminWith = with.qmin;
  s.resultantLeaves = std::isnan(without.qmax) || std::isnan(with.qmax);
  if (!s.resultantLeaves) {
    const bool withGoverns = with.qmax > without.qmax;
    s.qmax = withGoverns ? with.qmax : without.qmax;
    s.qmin = withGoverns ? with.qmin : without.qmin;
  }
  return s;
}
