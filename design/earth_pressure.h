#pragma once

#include "design/design_inputs.h"
#include "design/stage_result.h"

// Active earth pressure of the backfill and the surcharge, the thrusts and
// their overturning moment, and the trial proportions t and B of the wall.
// Per metre run of wall.
struct EarthPressure {
  double phiRad = 0;       // friction angle, rad (3.14 taken for pi)
  double Ka = 0;           // active earth pressure coefficient
  float gammaKg = 0;       // unit weight of the backfill, kg/m3
  double Kg = 0;           // equivalent fluid pressure, kg/m3, at least 480
  bool kgAtFloor = false;  // Kg was raised to 480
  float Htot = 0;          // total height H + Df, m
  double t = 0;            // thickness of the footing and of the stem base, m
  double qKg = 0;          // surcharge, kg/m2
  double hs = 0;           // backfill height equivalent to the surcharge, m
  double ps = 0;           // lateral pressure of the surcharge, kg/m2
  double pa = 0;           // lateral earth pressure at the underside of the footing, kg/m2
  float c10 = 0;           // cohesion, t/m2
  double cT = 0;           // cohesion term, kg/m2
  double Ps = 0;           // thrust of the surcharge, kg/m, never negative
  double Pa = 0;           // thrust of the earth pressure, kg/m
  double MO = 0;           // overturning moment about the underside of the footing, kg.m/m
  double L0 = 0;           // width estimate, m
  double Bt = 0;           // footing width from the estimate, whole metres
  double Bmin = 0;         // lower bound of the footing width, m
  double B = 0;            // footing width, m
};

// Computes the pressures and proportions from the design data and the
// surcharge q, t/m2, in double precision. Stops on data for which the
// formulas have no value.
StageResult<EarthPressure> ComputeEarthPressure(const DesignInputs& inputs, double q);
