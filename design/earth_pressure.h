#pragma once

#include "design/design_inputs.h"
#include "design/stage_result.h"

// Active earth pressure of the backfill and the surcharge, the thrusts and
// their overturning moment, and the trial proportions t and B of the wall.
// Per metre run of wall.
struct EarthPressure {
  double phiRad = kNotReached;  // friction angle, rad (kMethodPi taken for pi)
  double Ka = kNotReached;      // active earth pressure coefficient
  float gammaKg = kNotReached;  // unit weight of the backfill, kg/m3
  double Kg = kNotReached;      // equivalent fluid pressure, kg/m3, at least 480
  bool kgAtFloor = false;       // Kg was raised to 480
  float Htot = kNotReached;     // total height H + Df, m
  double t = kNotReached;       // thickness of the footing and of the stem base, m
  double qKg = kNotReached;     // surcharge, kg/m2
  double hs = kNotReached;      // backfill height equivalent to the surcharge, m
  double ps = kNotReached;      // lateral pressure of the surcharge, kg/m2
  double pa = kNotReached;      // lateral earth pressure at the underside of the footing, kg/m2
  float c10 = kNotReached;      // cohesion, t/m2
  double cT = kNotReached;      // cohesion term, kg/m2
  double Ps = kNotReached;      // thrust of the surcharge, kg/m, never negative
  double Pa = kNotReached;      // thrust of the earth pressure, kg/m
  double MO = kNotReached;      // overturning moment about the underside of the footing, kg.m/m
  double L0 = kNotReached;      // width estimate, m
  double Bt = kNotReached;      // footing width from the estimate, whole metres
  double Bmin = kNotReached;    // lower bound of the footing width, m
  double B = kNotReached;       // footing width, m
};

// The least equivalent fluid pressure a wall is designed for, kg/m3: a
// backfill whose Rankine pressure comes out lower is taken at this.
inline constexpr int kMinimumFluidPressure = 480;

// Kilograms in a tonne: the unit weight, the surcharge and the cohesion are
// typed in tonnes and computed in kilograms.
inline constexpr double kKgPerTonne = 1000;

// The trial proportions: the footing (and the stem's base) a tenth of the
// total height thick, the footing's width one and a half times the width
// estimate L0 in whole metres but never below 0.6 of the total height, each
// times the size factor k.
inline constexpr double kThicknessShare = 0.1;
inline constexpr double kWidthEstimateFactor = 1.5;
inline constexpr double kLeastWidthShare = 0.6;

// Htot = H + Df, m, in single precision as the run holds it.
float TotalHeight(const DesignInputs& inputs);

// The pressures and proportions for the surcharge q (t/m2, converted after
// the size-factor gate). Stops at a limit of the method, naming the inputs
// whose values lead there.
StageResult<EarthPressure> ComputeEarthPressure(const DesignInputs& inputs, double q);
