#include "practice_check/bearing_capacity.h"

#include <cmath>

#include "practice_check/rankine_pressure.h"

namespace {
constexpr double kRightAngle = 90;           // degrees: Fci = (1 - psi/90)^2
constexpr double kHalfRightAngle = 45;       // degrees: tan^2(45 + phi/2)
constexpr double kZeroPhiDepthFactor = 0.4;  // Fcd = 1 + 0.4 Df/B' at phi = 0
}  // namespace

BearingCapacity UltimateBearingCapacity(double phiDegrees, double c, double gamma, double Df,
                                        double B, double e, double sumH, double sumV) {
  BearingCapacity b;
  const double phi = Radians(phiDegrees);
  const double tanPhi = std::tan(phi);
  const double sinPhi = std::sin(phi);
  const double t45 = std::tan(Radians(kHalfRightAngle + phiDegrees / 2));
  b.Nq = std::exp(kPi * tanPhi) * t45 * t45;
  b.Nc = phiDegrees > 0 ? (b.Nq - 1) / tanPhi : kNcAtZeroPhi;
  b.Ngamma = 2 * (b.Nq + 1) * tanPhi;
  b.Bprime = B - 2 * std::fabs(e);
  const double DfB = Df / b.Bprime;
  b.ratio = DfB <= 1 ? DfB : std::atan(DfB);
  b.Fqd = 1 + 2 * tanPhi * (1 - sinPhi) * (1 - sinPhi) * b.ratio;
  b.Fcd =
      phiDegrees > 0 ? b.Fqd - (1 - b.Fqd) / (b.Nc * tanPhi) : 1 + kZeroPhiDepthFactor * b.ratio;
  b.Fgd = 1;
  b.psi = Degrees(std::atan(sumH / sumV));
  const double fi = 1 - b.psi / kRightAngle;
  b.Fci = fi * fi;
  b.Fqi = b.Fci;
  if (phiDegrees > 0) {
    const double fg = b.psi >= phiDegrees ? 0 : 1 - b.psi / phiDegrees;
    b.Fgi = fg * fg;
  } else {
    b.Fgi = 1;
  }
  b.q = gamma * Df;
  b.qu = c * b.Nc * b.Fcd * b.Fci + b.q * b.Nq * b.Fqd * b.Fqi +
         gamma * b.Bprime * b.Ngamma * b.Fgd * b.Fgi / 2;
  return b;
}
