#pragma once

#include "design/earth_pressure.h"
#include "design/section_design.h"

// The stem: a vertical cantilever 0.3 m thick at the top and t at its base,
// loaded by the factored surcharge pressure (uniform) and the factored earth
// pressure (a triangle from zero at the stem top to paU at its base).

// The three sections, as fractions f of the stem height below its top: the
// upper, the lower and the base section, designed in this order.
inline constexpr double kStemSectionFactors[3] = {0.5, 0.8, 1};

// The stem's horizontal steel as a share of its gross section at the mean
// thickness: 0.25 %.
inline constexpr double kHorizontalSteelRatio = 0.0025;

// The stem's working values.
struct StemFigures {
  double hStem = kNotReached;  // height of the stem above the footing, Htot - t, m
  double psU = kNotReached;    // factored surcharge pressure, kg/m2
  double paU = kNotReached;    // factored earth pressure at the stem base, kg/m2
  double y[3] = {kNotReached, kNotReached, kNotReached};      // depth of each section, m
  double tStem[3] = {kNotReached, kNotReached, kNotReached};  // thickness there, cm
  double tMean = kNotReached;                                 // mean thickness of the stem, cm
  double AsT = kNotReached;  // horizontal steel, cm2 per metre of wall
};

// The horizontal steel's share at each face, cm2 per metre of wall: two
// thirds at the front face, away from the backfill, one third at the back
// (the quotients 2/3 and 1/3 formed first).
inline double FrontHorizontalSteel(const StemFigures& stem) { return (2.0 / 3) * stem.AsT; }
inline double BackHorizontalSteel(const StemFigures& stem) { return (1.0 / 3) * stem.AsT; }

// The factored pressures and the stem height, before the first section.
StemFigures StemPressures(const EarthPressure& pressure);

// The shear, moment and effective depth at section i (y = f x hStem); keeps
// y and tStem of the section in the figures.
SectionLoads StemSectionLoads(const EarthPressure& pressure, int section, StemFigures& figures);

// The horizontal steel of the stem, cm2 per metre of wall: 0.25 % of the
// gross section at the stem's mean thickness.
void StemHorizontalSteel(const EarthPressure& pressure, StemFigures& figures);
