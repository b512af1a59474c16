#include "design/earth_pressure.h"

#include <cmath>

#include "design/single_precision.h"
#include "design/wall_constants.h"

float TotalHeight(const DesignInputs& in) { return Single(static_cast<double>(in.H) + in.Df); }

StageResult<EarthPressure> ComputeEarthPressure(const DesignInputs& in, double q) {
  EarthPressure p;
  p.phiRad = (kMethodPi / 180) * in.phi;
  p.Ka = (1 - std::sin(p.phiRad)) / (std::sin(p.phiRad) + 1);
  if (!AllFinite({p.phiRad, p.Ka})) return StopAtLimit(MethodLimit::FrictionAngle, p);
  p.gammaKg = Single(in.gamma * kKgPerTonne);
  if (!std::isfinite(p.gammaKg) || p.gammaKg == 0) return StopAtLimit(MethodLimit::UnitWeight, p);
  p.Kg = p.gammaKg * p.Ka;
  if (p.Kg < kMinimumFluidPressure) {
    p.Kg = kMinimumFluidPressure;
    p.kgAtFloor = true;
  }
  p.Htot = TotalHeight(in);
  p.t = (kThicknessShare * p.Htot) * in.k;
  if (!AllFinite({p.Kg, p.Htot, p.t})) return StopAtLimit(MethodLimit::TotalHeight, p);

  p.qKg = q * kKgPerTonne;
  p.hs = p.qKg / p.gammaKg;
  p.ps = p.Kg * p.hs;
  if (!AllFinite({p.qKg, p.hs, p.ps})) return StopAtLimit(MethodLimit::Surcharge, p);
  // At the floor the pressure and its moment arm product are single precision.
  p.pa = p.kgAtFloor ? Single(p.Kg * p.Htot) : p.Kg * p.Htot;
  p.c10 = Single(in.c * 10.0);
  p.cT = ((static_cast<double>(p.c10) + p.c10) * kKgPerTonne) * std::sqrt(p.Ka);
  if (!AllFinite({p.c10, p.cT})) return StopAtLimit(MethodLimit::Cohesion, p);
  p.Ps = (p.ps * p.Htot) - p.cT;
  if (p.Ps < 0) p.Ps = 0;
  if (!std::isfinite(p.Ps)) return StopAtLimit(MethodLimit::Surcharge, p);
  const double paTimesHtot = p.kgAtFloor ? Single(p.pa * p.Htot) : p.pa * p.Htot;
  p.Pa = (paTimesHtot * 0.5) - p.cT;
  if (!AllFinite({p.pa, p.Pa})) return StopAtLimit(MethodLimit::TotalHeight, p);
  // The surcharge thrust acts at half the height, the earth thrust at a third.
  p.MO = ((p.Ps * p.Htot) * 0.5) + ((p.Pa * p.Htot) / 3);
  if (p.MO < 0) return StopAtLimit(MethodLimit::NegativeOverturning, p);
  p.L0 = std::sqrt((2 * p.MO) / (p.gammaKg * (p.Htot + p.hs)));
  // Only a wall of no height divides by zero here.
  if (!std::isfinite(p.L0)) return StopAtLimit(MethodLimit::TotalHeight, p);
  p.Bt = std::floor((kWidthEstimateFactor * p.L0) * in.k);
  p.Bmin = kLeastWidthShare * p.Htot;
  p.B = p.Bt > p.Bmin ? p.Bt : p.Bmin;
  if (!AllFinite({p.MO, p.Bt, p.Bmin, p.B})) return StopAtLimit(MethodLimit::Loads, p);
  return Continue(p);
}
