#pragma once

// The ultimate bearing capacity of the soil under the footing by the
// general bearing capacity equation with Vesic's factors, as Das writes it
// (Principles of Foundation Engineering, the general bearing capacity
// equation and its use for a retaining wall's footing):
//   qu = c Nc Fcd Fci + q Nq Fqd Fqi + 1/2 gamma B' Ngamma Fgd Fgi
//   Nq = e^(pi tan phi) tan^2(45 + phi/2), Nc = (Nq - 1) cot phi (5.14 at
//   phi = 0), Ngamma = 2 (Nq + 1) tan phi;  B' = B - 2|e|, q = gamma Df;
//   depth, with r = Df/B' (tan^-1(Df/B') in radians when Df/B' > 1):
//   Fqd = 1 + 2 tan phi (1 - sin phi)^2 r, Fcd = Fqd - (1 - Fqd)/(Nc tan phi)
//   (1 + 0.4 r at phi = 0), Fgd = 1;
//   inclination, psi = tan^-1(sum H / sum V): Fci = Fqi = (1 - psi/90)^2,
//   Fgi = (1 - psi/phi)^2 (0 when psi >= phi, 1 at phi = 0).
// The soil is taken as the soils report gives it, not below water.
// Units: c t/m2, gamma t/m3, lengths m, pressures t/m2, angles degrees.

struct BearingCapacity {
  double Nq = 0, Nc = 0, Ngamma = 0;
  double Bprime = 0;  // m
  double ratio = 0;   // Df/B', or tan^-1(Df/B') when Df/B' > 1
  double Fqd = 0, Fcd = 0, Fgd = 0;
  double psi = 0;  // degrees
  double Fci = 0, Fqi = 0, Fgi = 0;
  double q = 0;   // gamma Df, t/m2
  double qu = 0;  // t/m2
};

// phi in degrees; sumH the driving horizontal force, sumV the vertical (t/m).
BearingCapacity UltimateBearingCapacity(double phiDegrees, double c, double gamma, double Df,
                                        double B, double e, double sumH, double sumV);

// Nc at phi = 0: 2 + pi (Prandtl).
inline constexpr double kNcAtZeroPhi = 5.14;
