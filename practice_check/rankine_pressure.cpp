#include "practice_check/rankine_pressure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kHalfCircle = 180;     // degrees
constexpr double kRightAngleHalf = 45;  // degrees: Rankine's plane at 45 +- phi/2
// The roundings behind each term of the crack's pressure, counted generously.
constexpr double kRoundingsOfAPressure = 16;
}  // namespace

double Radians(double degrees) { return degrees * kPi / kHalfCircle; }
double Degrees(double radians) { return radians * kHalfCircle / kPi; }

double RankineKa(double betaDegrees, double phiDegrees) {
  const double cb = std::cos(Radians(betaDegrees));
  const double cp = std::cos(Radians(phiDegrees));
  const double root = std::sqrt(cb * cb - cp * cp);
  return cb * (cb - root) / (cb + root);
}

double RankineKp(double phiDegrees) {
  const double tangent = std::tan(Radians(kRightAngleHalf + phiDegrees / 2));
  return tangent * tangent;
}

double LinearPressure::At(double z) const { return z < z0 ? 0 : top + slope * (z - z0); }

double LinearPressure::ForceAbove(double z) const {
  if (z <= z0) return 0;
  const double length = z - z0;
  return top * length + slope * length * length / 2;
}

double LinearPressure::MomentAbout(double z) const {
  if (z <= z0) return 0;
  const double length = z - z0;
  return top * length * length / 2 + slope * length * length * length / 6;
}

double TensionCrackDepth(double Ka, double gamma, double c, double q) {
  return std::max(0.0, (2 * c / std::sqrt(Ka) - q) / gamma);
}

double CrackPressure(double Ka, double gamma, double c, double q, double z) {
  const double earth = Ka * (gamma * z + q);
  const double cohesion = 2 * c * std::sqrt(Ka);
  const double sigma = earth - cohesion;
  // Each term carries the rounding of Ka's cosines, root and quotient and of
  // its products, a few units in its last place: a difference within that
  // is no pressure (a crack as deep as the wall), not a thrust of 1e-31 t/m.
  const double roundOff = kRoundingsOfAPressure * std::numeric_limits<double>::epsilon() *
                          std::max(std::fabs(earth), std::fabs(cohesion));
  return std::fabs(sigma) <= roundOff ? 0 : sigma;
}
