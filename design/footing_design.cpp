#include "design/footing_design.h"

#include <cmath>

#include "design/wall_constants.h"

namespace {

double EffectiveDepth(const EarthPressure& p) { return p.t * 100 - kCover; }  // cm

}  // namespace

SectionLoads HeelLoads(const EarthPressure& p, const Stability& s, FootingFigures& f) {
  const double B = p.B;
  const double t = p.t;
  // Factored surcharge, backfill standing on the heel, and the slab itself.
  f.wuHeel = kEarthLoadFactor * p.hs * p.gammaKg + kDeadLoadFactor * (p.Htot - t) * p.gammaKg +
             kDeadLoadFactor * t * kConcreteUnitWeight;
  SectionLoads heel;
  // Shear over B - xR, with 0.9 of the mean edge pressure acting upward.
  heel.Vu = f.wuHeel * (B - s.xR) - kRelievingLoadFactor * ((s.qmax + s.qmin) / 2) * (B - s.xR);
  heel.d = EffectiveDepth(p);
  // Moment over half the footing: the soil pressure rises linearly from qmin
  // at the heel edge to qMid at mid-width (a uniform and a triangular part).
  f.qMid = (s.qmax - s.qmin) * ((B / 2) / B) + s.qmin;
  heel.Mu = (f.wuHeel - kRelievingLoadFactor * s.qmin) * std::pow(B / 2, 2) / 2 -
            kRelievingLoadFactor * (f.qMid - s.qmin) * std::pow(B / 2, 2) / 6;
  return heel;
}

SectionLoads ToeLoads(const EarthPressure& p, const Stability& s, FootingFigures& f) {
  const double B = p.B;
  const double t = p.t;
  SectionLoads toe;
  toe.d = EffectiveDepth(p);
  f.dM = toe.d / 100;                        // m
  f.qFace = s.qmax - (s.qmax - s.qmin) / 3;  // under the stem face
  // Shear at dM in front of the stem face: the pressure there is qD.
  f.qD = s.qmax - ((s.qmax - s.qmin) / B) * (B / 3 - f.dM);
  // Soil pressure on the toe beyond the section, factored 1.7, less 0.9 of
  // the weight of that part of the slab.
  toe.Vu = ((s.qmax + f.qD) / 2) * (B / 3 - f.dM) * kEarthLoadFactor -
           kRelievingLoadFactor * t * kConcreteUnitWeight * (B / 3 - f.dM);
  // Moment at the stem face: the mean of the edge pressures over B/3, arm
  // B/6, so (B/3)^2 / 2 = B^2 / 18; less the slab's own weight with the same
  // factor 0.9 as the shear.
  toe.Mu = (std::pow(B, 2) / 18) * ((s.qmax + f.qFace) * kEarthLoadFactor / 2) -
           (std::pow(B, 2) / 18) * ((kRelievingLoadFactor * t) * kConcreteUnitWeight);
  return toe;
}
