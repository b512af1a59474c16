#pragma once

#include "design/check_relation.h"
#include "design/design_inputs.h"
#include "design/earth_pressure.h"
#include "design/stage_result.h"

// The wall as a rigid body on its footing: weights, arms (measured from the
// heel edge towards the toe), the resultant and the soil pressures. Per metre
// run of wall; forces in kg, moments in kg.m, pressures in kg/m2.
struct Stability {
  double W1 = kNotReached;  // backfill and surcharge over the heel
  double W2 = kNotReached;  // sloping part of the stem, less the backfill it displaces
  double W3 = kNotReached;  // footing
  double W4 = kNotReached;  // upright 0.3 m part of the stem
  double sumW = kNotReached;
  double x1 = kNotReached, x2 = kNotReached, x3 = kNotReached,
         x4 = kNotReached;  // arms of W1..W4, m
  double sumWx = kNotReached;
  double xbar = kNotReached;      // position of the vertical load, m
  double MR = kNotReached;        // resisting moment about the toe edge
  double FSo = kNotReached;       // overturning ratio MR / MO
  double xR = kNotReached;        // position of the resultant with the thrusts, m
  double e = kNotReached;         // eccentricity from mid-width, positive towards the toe, m
  double eLimit = kNotReached;    // B/6, the edge of the middle third, m
  double qmax = kNotReached;      // soil pressure under the toe edge
  double qmin = kNotReached;      // soil pressure under the heel edge
  double qBearing = kNotReached;  // the larger of qmax and qmin, kg/cm2, against qa
};

// The weight of the stem's sloping part is taken over a fixed mean width,
// m, whatever its thickness at the base (W2).
inline constexpr double kSlopedStemWidth = 0.15;

// kg/m2 in a kg/cm2: the soil pressures are compared with qa in kg/cm2.
inline constexpr double kKgPerM2InKgPerCm2 = 10000;

// The toe beyond the stem's base, B x 0.5 - t, m: the proportions leave no
// toe when it is not positive.
inline double ToeLength(const EarthPressure& p) { return p.B * 0.5 - p.t; }
inline constexpr double kShortestToe = 0;  // m: any toe at all, B*0.5 - t > 0
inline constexpr Relation kToeLengthRelation = Relation::Above;

// The least safety factor against overturning and against sliding, MR/MO
// >= 1.5 and Fr/(Ps + Pa) >= 1.5: working loads against ultimate resistance.
inline constexpr double kLeastSafetyFactor = 1.5;
inline constexpr Relation kOverturningRelation = Relation::AtLeast;
inline constexpr Relation kSlidingRelation = Relation::AtLeast;

// The middle third: a resultant within B/6 of mid-width keeps the whole
// footing in compression (a linear pressure under a rigid footing), |e| <= B/6.
inline constexpr double kMiddleThirdParts = 6;
inline constexpr Relation kMiddleThirdRelation = Relation::AtMost;

// The larger edge pressure against the allowable bearing pressure, <= qa.
inline constexpr Relation kBearingRelation = Relation::AtMost;

// Overturning, middle third and bearing, in that order; the first that fails
// stops the run with its message.
StageResult<Stability> CheckStability(const DesignInputs& inputs, const EarthPressure& pressure);

// Sliding of the footing on the soil, the last stage of a run.
struct Sliding {
  double Fr = kNotReached;    // friction resistance of the footing base, kg/m
  double FSs = kNotReached;   // sliding safety factor Fr / (Ps + Pa)
  bool needsKey = false;      // FSs below 1.5: a shear key under the footing
  double hKey = kNotReached;  // depth of the key, two thirds of t in whole cm (when needed)
};

// The sliding safety factor and, when it is below 1.5, the shear key. Stops
// with a notice when the safety factor has no value. Writes nothing.
StageResult<Sliding> CheckSliding(const DesignInputs& inputs, const EarthPressure& pressure,
                                  const Stability& stability);
