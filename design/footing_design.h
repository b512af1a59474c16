#pragma once

#include "design/earth_pressure.h"
#include "design/section_design.h"
#include "design/stability.h"

// The footing slab as two cantilevers from the stem. Each gives the shear,
// moment and effective depth its section is designed for.

// The working values of the two cantilevers, kg/m2 unless stated.
struct FootingFigures {
  double wuHeel = kNotReached;  // factored downward load on the heel
  double qMid = kNotReached;    // soil pressure at mid-width
  double dM = kNotReached;      // effective depth of the toe, m
  double qFace = kNotReached;   // soil pressure under the toe at the stem face
  double qD = kNotReached;      // soil pressure under the toe at dM from the stem face
};

// The heel, under the backfill: loaded down by the backfill, the surcharge
// and its own weight, up by the soil pressure.
SectionLoads HeelLoads(const EarthPressure& pressure, const Stability& stability,
                       FootingFigures& figures);

// The toe, in front of the stem, B/3 long: loaded up by the soil pressure,
// down by its own weight.
SectionLoads ToeLoads(const EarthPressure& pressure, const Stability& stability,
                      FootingFigures& figures);
