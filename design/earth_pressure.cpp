#include "design/earth_pressure.h"

#include <cmath>

#include "design/notices.h"
#include "design/single_precision.h"

namespace {

// The least equivalent fluid pressure a wall is designed for, kg/m3.
constexpr int kMinimumFluidPressure = 480;

}  // namespace

StageResult<EarthPressure> ComputeEarthPressure(const DesignInputs& in, double q) {
  EarthPressure p;
  p.phiRad = (3.14 / 180) * in.phi;
  p.Ka = (1 - std::sin(p.phiRad)) / (std::sin(p.phiRad) + 1);
  p.gammaKg = Single(in.gamma * 1000.0);
  p.Kg = p.gammaKg * p.Ka;
  if (p.Kg < kMinimumFluidPressure) {
    p.Kg = kMinimumFluidPressure;
    p.kgAtFloor = true;
  }
  p.Htot = Single(static_cast<double>(in.H) + in.Df);
  p.t = (0.1 * p.Htot) * in.k;
  p.qKg = q * 1000;
  p.hs = p.qKg / p.gammaKg;
  p.ps = p.Kg * p.hs;
  // At the floor the pressure and its moment arm product are single precision.
  p.pa = p.kgAtFloor ? Single(p.Kg * p.Htot) : p.Kg * p.Htot;
  p.c10 = Single(in.c * 10.0);
  p.cT = ((static_cast<double>(p.c10) + p.c10) * 1000) * std::sqrt(p.Ka);
  p.Ps = (p.ps * p.Htot) - p.cT;
  if (p.Ps < 0) p.Ps = 0;
  const double paTimesHtot = p.kgAtFloor ? Single(p.pa * p.Htot) : p.pa * p.Htot;
  p.Pa = (paTimesHtot * 0.5) - p.cT;
  // The surcharge thrust acts at half the height, the earth thrust at a third.
  p.MO = ((p.Ps * p.Htot) * 0.5) + ((p.Pa * p.Htot) / 3);
  if (p.MO < 0) return StopWith<EarthPressure>(notice::kNegativeOverturning);
  p.L0 = std::sqrt((2 * p.MO) / (p.gammaKg * (p.Htot + p.hs)));
  p.Bt = std::floor((1.5 * p.L0) * in.k);
  p.Bmin = 0.6 * p.Htot;
  p.B = p.Bt > p.Bmin ? p.Bt : p.Bmin;

  if (!AllFinite({p.phiRad, p.Ka, p.gammaKg, p.Kg, p.Htot, p.t, p.qKg, p.hs, p.ps, p.pa, p.c10,
                  p.cT, p.Ps, p.Pa, p.MO, p.L0, p.Bt, p.Bmin, p.B})) {
    return StopWith<EarthPressure>(notice::kEarthPressure);
  }
  return Continue(p);
}
