#pragma once

#include "practice_check/surface_load_pressure.h"

// Strip and line loads behind the wall: the lateral pressure by elasticity
// on a rigid wall (Boussinesq, with its doubling for a wall that does not
// yield), on a vertical plane of height H, z measured down from its top.
//
// A strip of q (t/m2), width b (m), its near edge at a (m) from the plane
// (Jarquio 1981, as Das, Principles of Foundation Engineering, gives it), with
// theta1 = atan(a/z), theta2 = atan((a + b)/z), beta_s = theta2 - theta1,
// alpha = theta1 + beta_s/2:
//   sigma(z) = (2q/pi) (beta_s - sin beta_s cos 2 alpha)        t/m2
// and its thrust over the whole height, by Jarquio in closed form,
//   P = (q/90) H (theta2 - theta1), the angles in degrees at z = H.
//
// A line load Q (t/m) at a (m), m = a/H, n = z/H, Terzaghi's modification
// of Boussinesq (Terzaghi 1954, as Das and NAVFAC DM-7.02 give it):
//   m <= 0.4: sigma = 0.20 (Q/H) n / (0.16 + n^2)^2
//   m > 0.4:  sigma = 1.28 (Q/H) m^2 n / (m^2 + n^2)^2          t/m2
// whose thrust for m > 0.4 is 0.64 Q / (m^2 + 1).
//
// The thrust and its moment are integrated numerically: adaptive Simpson's
// rule (Lyness) to 1e-9 of the thrust, relative.

// Terzaghi's line load: the near and the far forms meet at m = 0.4.
inline constexpr double kLineNearLimit = 0.4;

// Relative accuracy of the integrals.
inline constexpr double kSurfaceLoadTolerance = 1e-9;

// The strip's pressure sigma(z), t/m2.
double StripPressure(double q, double a, double b, double z);
// The line load's pressure sigma(z) on a plane of height H, t/m2.
double LinePressure(double Q, double a, double H, double z);

// The integral of f over [from, to] to kSurfaceLoadTolerance, relative.
double IntegrateSimpson(double (*f)(const void* context, double x), const void* context,
                        double from, double to);
