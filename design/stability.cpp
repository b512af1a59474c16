#include "design/stability.h"

#include <algorithm>
#include <cmath>

#include "design/messages.h"
#include "design/single_precision.h"
#include "design/wall_constants.h"

StageResult<Stability> CheckStability(const DesignInputs& in, const EarthPressure& p) {
  Stability s;
  const double B = p.B;
  const double t = p.t;
  const double hStem = p.Htot - t;
  // The heel's soil reaches from the heel edge to the stem's back face at
  // its top, two thirds of B less the stem's top thickness.
  s.W1 = (p.gammaKg * (hStem + p.hs)) * (((2 * B) / 3) - kStemTop);
  s.W2 = (kSlopedStemWidth * hStem) * Single(kConcreteUnitWeight - static_cast<double>(p.gammaKg));
  s.W3 = (B * t) * kConcreteUnitWeight;
  s.W4 = (kStemTop * hStem) * kConcreteUnitWeight;
  s.sumW = ((s.W1 + s.W2) + s.W3) + s.W4;
  // In the arms two thirds of B is the quotient 2/3 times B.
  const double twoThirds = 2.0 / 3;
  s.x1 = ((twoThirds * B) - kStemTop) * 0.5;
  s.x2 = ((twoThirds * B) - kStemTop) - ((t - kStemTop) / 3);
  s.x3 = B * 0.5;
  s.x4 = ((twoThirds * B) - kStemTop) + ((t - kStemTop) / 2);
  s.sumWx = (((s.W1 * s.x1) + (s.W2 * s.x2)) + (s.W3 * s.x3)) + (s.W4 * s.x4);
  s.xbar = s.sumWx / s.sumW;
  s.MR = s.sumW * (B - s.xbar);
  s.FSo = s.MR / p.MO;
  if (!AllFinite({s.W1, s.W2, s.W3, s.W4, s.sumW, s.x1, s.x2, s.x3, s.x4, s.sumWx, s.xbar, s.MR})) {
    return StopAtLimit(MethodLimit::Proportions, s);
  }
  // No overturning moment: the cohesion cancels both thrusts.
  if (!std::isfinite(s.FSo)) return StopAtLimit(MethodLimit::NoThrust, s);
  if (!Holds(kOverturningRelation, s.FSo, kLeastSafetyFactor))
    return StopWith(StopKind::Overturning, wall_text::MsgStability, s);

  s.xR = (s.sumWx + p.MO) / s.sumW;
  s.e = s.xR - (B / 2);
  s.eLimit = B / kMiddleThirdParts;
  if (!AllFinite({s.xR, s.e, s.eLimit})) return StopAtLimit(MethodLimit::Proportions, s);
  // The resultant must stay in the middle third on either side: beyond it on
  // the heel side the toe lifts off the soil just as the heel does on the other.
  if (!Holds(kMiddleThirdRelation, std::fabs(s.e), s.eLimit)) {
    return StopWith(StopKind::MiddleThird, wall_text::MsgEccentricity, s);
  }

  s.qmax = (s.sumW / B) + (((s.sumW * 6) * s.e) / std::pow(B, 2));
  s.qmin = (s.sumW / B) - (((s.sumW * 6) * s.e) / std::pow(B, 2));
  // The larger edge pressure governs bearing, whichever edge carries it;
  // kg/m2 to kg/cm2.
  s.qBearing = std::max(s.qmax, s.qmin) / kKgPerM2InKgPerCm2;
  if (!AllFinite({s.qmax, s.qmin, s.qBearing})) return StopAtLimit(MethodLimit::Loads, s);
  if (!Holds(kBearingRelation, s.qBearing, in.qa))
    return StopWith(StopKind::Bearing, wall_text::MsgStability, s);
  return Continue(s);
}

StageResult<Sliding> CheckSliding(const DesignInputs& in, const EarthPressure& p,
                                  const Stability& s) {
  Sliding sliding;
  sliding.Fr = in.mu * s.sumW;
  sliding.FSs = sliding.Fr / (p.Ps + p.Pa);
  if (!AllFinite({sliding.Fr, sliding.FSs})) return StopAtLimit(MethodLimit::NoThrust, sliding);
  sliding.needsKey = !Holds(kSlidingRelation, sliding.FSs, kLeastSafetyFactor);
  // The key goes two thirds of the footing thickness deep, in whole cm.
  if (sliding.needsKey) sliding.hKey = std::floor(((2.0 / 3) * 100) * p.t);
  return Continue(sliding);
}
