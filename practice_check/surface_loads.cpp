/*
 * Gives the lateral pressure of a strip or line load at a depth, and integrates it into a thrust
 * and a moment. The integrator takes a plain function and an untyped context, so small adapters
 * turn the context back into the load before asking for its pressure. Eight starting panels are
 * each halved until their error is small enough.
 */
#include "practice_check/surface_loads.h"

#include <cmath>

#include "practice_check/rankine_pressure.h"

namespace {

// Terzaghi's line load's constants.
constexpr double kLineNearFactor = 0.20;
// This is 0.4 squared: the near form is the far one with m held at 0.4, its factor 1.28 x 0.16 =
// 0.2048 rounded to 0.20.
constexpr double kLineNearSquare = 0.16;
constexpr double kLineFarFactor = 1.28;
// Enough levels for 1e-9 on the sharpest of these pressures; no pressure
// here needs more, and a bound keeps a bad figure from running long.
constexpr int kDeepestLevel = 40;

struct Panel {
  double (*f)(const void*, double);
  const void* context;
};

double Simpson(double fa, double fm, double fb, double width) {
  return width / 6 * (fa + 4 * fm + fb);
}

double Adapt(const Panel& p, double a, double b, double fa, double fm, double fb, double whole,
             double tolerance, int level) {
  const double m = (a + b) / 2;
  const double lm = (a + m) / 2, rm = (m + b) / 2;
  const double flm = p.f(p.context, lm), frm = p.f(p.context, rm);
  const double left = Simpson(fa, flm, fm, m - a);
  const double right = Simpson(fm, frm, fb, b - m);
  const double error = left + right - whole;
  // Halving a panel cuts Simpson's error about 16 times, so the two estimates differ by about 15
  // times the error that remains.
  if (level >= kDeepestLevel || std::fabs(error) <= 15 * tolerance) {
    return left + right + error / 15;  // Richardson's correction
  }
  // Each half gets half the tolerance, so the parts together stay within the parent's. The known
  // ends and middles are passed down, leaving two new evaluations per call.
  return Adapt(p, a, m, fa, flm, fm, left, tolerance / 2, level + 1) +
         Adapt(p, m, b, fm, frm, fb, right, tolerance / 2, level + 1);
}

struct Moment {
  const SurfaceLoadPressure* load;
  double about;
};

double PressureOf(const void* context, double z) {
  return static_cast<const SurfaceLoadPressure*>(context)->At(z);
}

double MomentOf(const void* context, double z) {
  const Moment* m = static_cast<const Moment*>(context);
  return m->load->At(z) * (m->about - z);
}

}  // namespace

double IntegrateSimpson(double (*f)(const void* context, double x), const void* context,
                        double from, double to) {
  // Written this way round so that a NaN bound also gives 0, as an empty or reversed range does.
  if (!(to > from)) return 0;
  const Panel p{f, context};
  // A first estimate over eight panels sets the tolerance's scale.
  constexpr int kPanels = 8;
  const double width = (to - from) / kPanels;
  double values[2 * kPanels + 1];
  // Samples lie half a panel apart and neighbours share their ends: from 0 to 4, width is 0.5 and
  // the 17 samples are 0.25 apart.
  for (int i = 0; i <= 2 * kPanels; ++i) values[i] = f(context, from + width * i / 2);
  double rough = 0;
  for (int i = 0; i < kPanels; ++i) {
    // Absolute values keep panels of opposite sign from cancelling and shrinking the scale.
    rough += std::fabs(Simpson(values[2 * i], values[2 * i + 1], values[2 * i + 2], width));
  }
  const double tolerance = kSurfaceLoadTolerance * rough / kPanels;
  double sum = 0;
  for (int i = 0; i < kPanels; ++i) {
    const double a = from + width * i;
    const double whole = Simpson(values[2 * i], values[2 * i + 1], values[2 * i + 2], width);
    sum += Adapt(p, a, a + width, values[2 * i], values[2 * i + 1], values[2 * i + 2], whole,
                 tolerance, 0);
  }
  return sum;
}

double StripPressure(double q, double a, double b, double z) {
  // atan2 keeps the top of the plane (z = 0): theta = 90 degrees, or 0 for a = 0.
  const double theta1 = std::atan2(a, z);
  const double theta2 = std::atan2(a + b, z);
  const double betaS = theta2 - theta1;
  const double alpha = theta1 + betaS / 2;
  // At z = 0 with a = 0, betaS is pi/2 and alpha pi/4, so the pressure is q; with a > 0 betaS is 0
  // and so is the pressure.
  return 2 * q / kPi * (betaS - std::sin(betaS) * std::cos(2 * alpha));
}

double LinePressure(double Q, double a, double H, double z) {
  const double m = a / H;
  const double n = z / H;
  if (m <= kLineNearLimit) {
    const double d = kLineNearSquare + n * n;
    return kLineNearFactor * (Q / H) * n / (d * d);
  }
  // Here m exceeds 0.4, so d stays above 0.16 and cannot be zero at the top.
  const double d = m * m + n * n;
  return kLineFarFactor * (Q / H) * m * m * n / (d * d);
}

double SurfaceLoadPressure::At(double z) const {
  return kind == Kind::Strip ? StripPressure(load, a, b, z) : LinePressure(load, a, H, z);
}

double SurfaceLoadPressure::ForceAbove(double z) const {
  return IntegrateSimpson(&PressureOf, this, 0, z);
}

double SurfaceLoadPressure::MomentAbout(double z) const {
  const Moment m{this, z};
  return IntegrateSimpson(&MomentOf, &m, 0, z);
}
