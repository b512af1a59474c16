#pragma once

#include <vector>

#include "practice_check/check_types.h"
#include "practice_check/rankine_pressure.h"
#include "practice_check/surface_loads.h"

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
// of load it is (its load factor): linear, or a strip's or line load's.
struct StemPressure {
  StemPressure() = default;
  StemPressure(LoadKind k, LinearPressure p) : kind(k), pressure(p) {}
  StemPressure(LoadKind k, SurfaceLoadPressure p) : kind(k), elastic(true), surface(p) {}

  LoadKind kind = LoadKind::Earth;
  LinearPressure pressure;
  bool elastic = false;  // `surface` holds the pressure, not `pressure`
  SurfaceLoadPressure surface;

  double At(double z) const { return elastic ? surface.At(z) : pressure.At(z); }
  double ForceAbove(double z) const {
    return elastic ? surface.ForceAbove(z) : pressure.ForceAbove(z);
  }
  double MomentAbout(double z) const {
    return elastic ? surface.MomentAbout(z) : pressure.MomentAbout(z);
  }
};

struct WallLoads {
  std::vector<WallLoad> loads;      // the static case, in the order they are summed
  double Ka = kNotReached;          // Rankine's active coefficient
  double K0 = kNotReached;          // at rest, when the wall cannot yield; NaN else
  double K = kNotReached;           // the one the pressures take: Ka or K0
  double Lb = kNotReached;          // stem's top back corner to the heel end, m
  double Hvirtual = kNotReached;    // H' = Htot + Lb tan(beta), m
  double crackDepth = kNotReached;  // z0, m, with the tension crack; NaN without
  double Kp = kNotReached;          // NaN when passive resistance is not counted
  double passive = 0;              // Pp resisting sliding, t/m: in front of the key and the footing
  double passiveDepth = 0;         // m: the depth of the one passive block
  double keyPassive = 0;           // t/m: the part of Pp on the key's face
  double keyPassiveArm = 0;        // m below the key's root, where keyPassive acts
  double hw = 0;                   // water above the footing's underside, m
  double gammaSat = kNotReached;   // t/m3, the soil below the water
  bool cohesionDropped = false;    // the tension crack asked for, water behind the wall
  std::vector<StemPressure> stem;  // service pressures on the stem
  std::vector<SurfaceLoadPressure>
      surface;  // the strip and line loads on the plane through the heel's end

  // The earthquake (kh > 0).
  bool seismic = false;
  bool unstable = false;  // phi - beta - psi < 0: no Mononobe-Okabe solution
  bool wood = false;      // at rest: Wood's increment for a wall that cannot yield
  double KAE = kNotReached;
  // (1 - kv) KAE - Ka, signed; with Wood's 2 kh, so that the increment is
  // 1/2 gamma H'^2 deltaK in either case.
  double deltaK = kNotReached;
  double incrementAngle = 0;         // degrees from the horizontal: beta, or 0 for Wood's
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

// K0 = (1 - sin phi)(1 + sin beta), Kezdi's form for a normally
// consolidated backfill behind a wall that cannot yield (EN 1997-1 §9.5.2).
double AtRestK0(double phiDegrees, double betaDegrees);

// Sums of a pressure's terms on the stem, by factor.
double StemForceAbove(const std::vector<StemPressure>& terms, double z, double (*factor)(LoadKind));
double StemMomentAbout(const std::vector<StemPressure>& terms, double z,
                       double (*factor)(LoadKind));
