#pragma once

#include "design/boxes.h"
#include "design/design_inputs.h"
#include "design/earth_pressure.h"
#include "design/number_text.h"
#include "design/stage_result.h"

// The wall as a rigid body on its footing: weights, arms (measured from the
// heel edge towards the toe), the resultant and the soil pressures. Per metre
// run of wall; forces in kg, moments in kg.m, pressures in kg/m2.
struct Stability {
  double W1 = 0;  // backfill and surcharge over the heel
  double W2 = 0;  // sloping part of the stem, less the backfill it displaces
  double W3 = 0;  // footing
  double W4 = 0;  // upright 0.3 m part of the stem
  double sumW = 0;
  double x1 = 0, x2 = 0, x3 = 0, x4 = 0;  // arms of W1..W4, m
  double sumWx = 0;
  double xbar = 0;  // position of the vertical load, m
  double MR = 0;    // resisting moment about the toe edge
  double FSo = 0;   // overturning ratio MR / MO
  double xR = 0;    // position of the resultant with the thrusts, m
  double e = 0;     // eccentricity from mid-width, positive towards the toe, m
  double qmax = 0;  // soil pressure under the toe edge
  double qmin = 0;  // soil pressure under the heel edge
};

// Overturning, middle third and bearing, in that order; the first that fails
// stops the run with its message.
StageResult<Stability> CheckStability(const DesignInputs& inputs, const EarthPressure& pressure);

// Sliding, the last stage of a run: asks for a shear key in Text17, Text36,
// Text37 and Text38 when the wall is not safe against sliding, and empties
// those four boxes otherwise. Returns a notice, without writing, when the
// safety factor has no value.
StageResult<bool> CheckSliding(Boxes& boxes, const NumberFormat& format, const DesignInputs& inputs,
                               const EarthPressure& pressure, const Stability& stability);
