#pragma once

// Rankine's earth pressure for the check: the active coefficient of a
// backfill sloping at beta, the passive coefficient of the soil in front of
// the shear key, and the lateral pressure as a line that starts at a depth
// z0 (zero above it: the tension crack), in t/m2 by the depth in m.

// The exact pi (the method takes 3.14; the check does not).
inline constexpr double kPi = 3.141592653589793;

// Degrees to radians.
double Radians(double degrees);
// Radians to degrees.
double Degrees(double radians);

// Ka = cos b (cos b - sqrt(cos2 b - cos2 phi)) / (cos b + sqrt(cos2 b - cos2 phi)):
// tan2(45 - phi/2) for a level backfill. Angles in degrees, beta < phi or 0.
double RankineKa(double betaDegrees, double phiDegrees);

// Kp = tan2(45 + phi/2), a level surface in front of the key. Degrees.
double RankineKp(double phiDegrees);

// A lateral pressure zero down to z0 and then top + slope (z - z0), t/m2.
struct LinearPressure {
  double z0 = 0;     // m below the top
  double top = 0;    // t/m2 at z0
  double slope = 0;  // t/m2 per m of depth

  double At(double z) const;
  // The resultant of the pressure from the top down to the depth z, t/m.
  double ForceAbove(double z) const;
  // Its moment about the level z, t.m/m.
  double MomentAbout(double z) const;
};

// The tension crack's depth below the top of a level backfill, m:
// z0 = max(0, (2 c / sqrt(Ka) - q) / gamma), c and q in t/m2, gamma t/m3.
double TensionCrackDepth(double Ka, double gamma, double c, double q);

// The crack's pressure sigma(z) = Ka (gamma z + q) - 2 c sqrt(Ka), t/m2;
// 0 where the two terms cancel to round-off.
double CrackPressure(double Ka, double gamma, double c, double q, double z);
