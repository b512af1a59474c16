#include "design/stability.h"

#include <algorithm>
#include <cmath>

#include "design/message_line.h"
#include "design/messages.h"
#include "design/notices.h"
#include "design/single_precision.h"
#include "design/wall_constants.h"

namespace {

// The least safety factor against overturning and against sliding.
constexpr double kLeastSafetyFactor = 1.5;

}  // namespace

StageResult<Stability> CheckStability(const DesignInputs& in, const EarthPressure& p) {
  Stability s;
  const double B = p.B;
  const double t = p.t;
  const double hStem = p.Htot - t;
  s.W1 = (p.gammaKg * (hStem + p.hs)) * (((2 * B) / 3) - 0.3);
  s.W2 = (0.15 * hStem) * Single(kConcreteUnitWeight - static_cast<double>(p.gammaKg));
  s.W3 = (B * t) * kConcreteUnitWeight;
  s.W4 = (0.3 * hStem) * kConcreteUnitWeight;
  s.sumW = ((s.W1 + s.W2) + s.W3) + s.W4;
  // In the arms two thirds of B is the quotient 2/3 times B.
  const double twoThirds = 2.0 / 3;
  s.x1 = ((twoThirds * B) - 0.3) * 0.5;
  s.x2 = ((twoThirds * B) - 0.3) - ((t - 0.3) / 3);
  s.x3 = B * 0.5;
  s.x4 = ((twoThirds * B) - 0.3) + ((t - 0.3) / 2);
  s.sumWx = (((s.W1 * s.x1) + (s.W2 * s.x2)) + (s.W3 * s.x3)) + (s.W4 * s.x4);
  s.xbar = s.sumWx / s.sumW;
  s.MR = s.sumW * (B - s.xbar);
  s.FSo = s.MR / p.MO;
  if (!AllFinite(
          {s.W1, s.W2, s.W3, s.W4, s.sumW, s.x1, s.x2, s.x3, s.x4, s.sumWx, s.xbar, s.MR, s.FSo})) {
    return StopWith<Stability>(notice::kStability);
  }
  if (s.FSo < kLeastSafetyFactor) return StopWith<Stability>(wall_text::MsgStability);

  s.xR = (s.sumWx + p.MO) / s.sumW;
  s.e = s.xR - (B / 2);
  if (!AllFinite({s.xR, s.e})) return StopWith<Stability>(notice::kStability);
  // The resultant must stay in the middle third on either side: beyond it on
  // the heel side the toe lifts off the soil just as the heel does on the other.
  if (std::fabs(s.e) > B / 6) return StopWith<Stability>(wall_text::MsgEccentricity);

  s.qmax = (s.sumW / B) + (((s.sumW * 6) * s.e) / std::pow(B, 2));
  s.qmin = (s.sumW / B) - (((s.sumW * 6) * s.e) / std::pow(B, 2));
  if (!AllFinite({s.qmax, s.qmin})) return StopWith<Stability>(notice::kStability);
  // The larger edge pressure governs bearing, whichever edge carries it;
  // kg/m2 to kg/cm2.
  if (std::max(s.qmax, s.qmin) / 10000 > in.qa) return StopWith<Stability>(wall_text::MsgStability);
  return Continue(s);
}

StageResult<bool> CheckSliding(Boxes& boxes, const NumberFormat& format, const DesignInputs& in,
                               const EarthPressure& p, const Stability& s) {
  const double Fr = in.mu * s.sumW;
  const double FSs = Fr / (p.Ps + p.Pa);
  if (!AllFinite({Fr, FSs})) return StopWith<bool>(notice::kSliding);
  if (FSs < kLeastSafetyFactor) {
    // The key goes two thirds of the footing thickness deep, in whole cm.
    const double hKey = std::floor(((2.0 / 3) * 100) * p.t);
    const std::string keyText = CmText(hKey, format);
    ShowMessage(boxes, "Text17", wall_text::MsgShearKey);
    ShowMessage(boxes, "Text36", wall_text::LabelShearKey);
    ShowMessage(boxes, "Text37", keyText);
    ShowMessage(boxes, "Text38", keyText);
    return Continue(true);
  }
  for (const char* box : {"Text17", "Text36", "Text37", "Text38"}) boxes.SetText(box, "");
  return Continue(false);
}
