#pragma once

#include <vector>

#include "practice_check/check_types.h"
#include "practice_check/rankine_pressure.h"

// The forces on the wall at service level, per metre: the weights of the
// concrete and of the soil it carries, the active thrust on the vertical
// plane through the heel end, the surcharge (a variable load: its thrust
// always acts, its weight never resists), the water behind the wall and
// under the footing, the passive resistance in front of the shear key when
// it is counted, and in an earthquake Mononobe-Okabe's increments and the
// wall's inertia. x from the toe, y up from the footing's underside.

// Unit weight of reinforced concrete, t/m3.
inline constexpr double kConcreteWeight = 2.4;
// Unit weight of water, t/m3.
inline constexpr double kWaterWeight = 1;
// Cohesion and pressures in kg/cm2 to t/m2.
inline constexpr double kTonnesPerSquareMetrePerKgPerSquareCm = 10;
// The increment of the backfill's thrust acts at 0.6 H' (Seed and Whitman).
inline constexpr double kIncrementHeight = 0.6;

// A horizontal pressure on the stem, by depth from its top, and what kind
// of load it is (its load factor).
struct StemPressure {
  LoadKind kind = LoadKind::Earth;
  LinearPressure pressure;
};

struct WallLoads {
  std::vector<WallLoad> loads;  // the static case, in the order they are summed
  double Ka = kNotReached;
  double Lb = kNotReached;          // stem's top back corner to the heel end, m
  double Hvirtual = kNotReached;    // H' = Htot + Lb tan(beta), m
  double crackDepth = kNotReached;  // z0, m, with the tension crack; NaN without
  double Kp = kNotReached;          // NaN when passive resistance is not counted
  double passive = 0;               // Pp in front of the key, t/m
  double hw = 0;                    // water above the footing's underside, m
  double gammaSat = kNotReached;    // t/m3, the soil below the water
  bool cohesionDropped = false;     // the tension crack asked for, water behind the wall
  std::vector<StemPressure> stem;   // service pressures on the stem

  // The earthquake (kh > 0).
  bool seismic = false;
  bool unstable = false;  // phi - beta - psi < 0: no Mononobe-Okabe solution
  double KAE = kNotReached;
  double deltaK = kNotReached;       // (1 - kv) KAE - Ka, signed
  std::vector<WallLoad> increments;  // the increments and the inertia forces
  std::vector<StemPressure> stemIncrements;
};

WallLoads ComputeWallLoads(const CheckWall& wall, const CheckSoil& soil);

// The seismic inertia angle psi = atan(kh / (1 - kv)), degrees.
double SeismicInertiaAngle(double kh, double kv);

// Mononobe-Okabe's KAE for a vertical back with wall friction delta = beta:
// NaN when phi - beta - psi < 0. Degrees.
double MononobeOkabeKAE(double phiDegrees, double betaDegrees, double kh, double kv);

// The cohesion in t/m2.
double CohesionTonnes(const CheckSoil& soil);

// Sums of a pressure's terms on the stem, by factor.
double StemForceAbove(const std::vector<StemPressure>& terms, double z, double (*factor)(LoadKind));
double StemMomentAbout(const std::vector<StemPressure>& terms, double z,
                       double (*factor)(LoadKind));
