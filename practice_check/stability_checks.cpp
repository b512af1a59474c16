#include "practice_check/stability_checks.h"

#include <cmath>

#include "practice_check/sliding_resistance.h"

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

LoadContribution ContributionOf(const WallLoad& load, double deadFactor) {
  LoadContribution c;
  switch (load.kind) {
    case LoadKind::SurchargeWeight:
      c.surchargeV = load.V;
      c.surchargeM = load.V * load.x;
      break;
    case LoadKind::Uplift:
      c.V = load.V;             // negative: the water lifts the footing
      c.MO = -load.V * load.x;  // and its moment overturns
      break;
    case LoadKind::Dead:
      c.V = deadFactor * load.V;
      c.MR = deadFactor * load.V * load.x;
      break;
    default:
      c.V = load.V;
      c.MR = load.V * load.x;
      c.H = load.H;
      c.MO = load.H * load.y;
      break;
  }
  return c;
}

namespace {

struct Sums {
  double V = 0, MR = 0, H = 0, MO = 0, surchargeV = 0, surchargeM = 0;

  void Add(const WallLoad& load, double deadFactor) {
    const LoadContribution c = ContributionOf(load, deadFactor);
    V += c.V;
    MR += c.MR;
    H += c.H;
    MO += c.MO;
    surchargeV += c.surchargeV;
    surchargeM += c.surchargeM;
  }
};

StabilityCase StabilityOf(const Sums& sums, double passive, double B,
                          const SlidingResistance& sliding) {
  StabilityCase s;
  s.sumV = sums.V;
  s.sumMR = sums.MR;
  s.sumH = sums.H;
  s.sumMO = sums.MO;
  s.passive = passive;
  s.sumVWith = sums.V + sums.surchargeV;
  s.sumMRWith = sums.MR + sums.surchargeM;
  // A factor whose denominator is not positive (no thrust) has no value and passes.
  if (sums.MO > 0) s.FSoverturning = sums.MR / sums.MO;
  s.resistance = sliding.Of(sums.V);
  if (sums.H > 0) s.FSsliding = (s.resistance + passive) / sums.H;

  s.eWithout = B / 2 - (sums.MR - sums.MO) / sums.V;
  s.eWith = B / 2 - (s.sumMRWith - sums.MO) / s.sumVWith;
  s.e = std::fabs(s.eWith) > std::fabs(s.eWithout) ? s.eWith : s.eWithout;

  const EdgePressures without = EdgePressuresOf(sums.V, s.eWithout, B);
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

// qu and FS = qu/qmax of each case; the smaller FS governs.
void AddBearingCapacity(StabilityCase& s, const CheckSoil& soil, double B) {
  if (!soil.bearingComputed || s.resultantLeaves) return;
  const double c = soil.cFoundation * kTonnesPerSquareMetrePerKgPerSquareCm;
  const BearingCapacity without = UltimateBearingCapacity(
      soil.phiFoundation, c, soil.gammaFoundation, soil.Df, B, s.eWithout, s.sumH, s.sumV);
  const BearingCapacity with = UltimateBearingCapacity(soil.phiFoundation, c, soil.gammaFoundation,
                                                       soil.Df, B, s.eWith, s.sumH, s.sumVWith);
  s.quWithout = without.qu;
  s.quWith = with.qu;
  s.fsBearingWithout = without.qu / s.qmaxWithout;
  s.fsBearingWith = with.qu / s.qmaxWith;
  s.bearingWithGoverns = s.fsBearingWith < s.fsBearingWithout;
  s.bearing = s.bearingWithGoverns ? with : without;
  s.qu = s.bearing.qu;
  s.FSbearing = s.bearingWithGoverns ? s.fsBearingWith : s.fsBearingWithout;
}

}  // namespace

StabilityCase CheckWallStability(const WallLoads& loads, const CheckWall& wall,
                                 const CheckSoil& soil) {
  Sums sums;
  for (const WallLoad& load : loads.loads) sums.Add(load, 1);
  StabilityCase s = StabilityOf(sums, loads.passive, wall.B, SlidingResistanceOf(soil, wall.B));
  AddBearingCapacity(s, soil, wall.B);
  return s;
}

StabilityCase CheckSeismicStability(const WallLoads& loads, const CheckWall& wall,
                                    const CheckSoil& soil) {
  Sums sums;
  // kv > 0: the inertia acts upward, the weights become (1 - kv) W.
  for (const WallLoad& load : loads.loads) sums.Add(load, 1 - soil.kv);
  for (const WallLoad& load : loads.increments) sums.Add(load, 1 - soil.kv);
  // The passive force is the static one.
  StabilityCase s = StabilityOf(sums, loads.passive, wall.B, SlidingResistanceOf(soil, wall.B));
  AddBearingCapacity(s, soil, wall.B);
  return s;
}
