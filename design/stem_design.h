#pragma once

#include "design/earth_pressure.h"
#include "design/section_design.h"

// The stem: a vertical cantilever 0.3 m thick at the top and t at its base,
// loaded by the factored surcharge pressure (uniform) and the factored earth
// pressure (a triangle from zero at the stem top to paU at its base).

// The three sections, as fractions f of the stem height below its top: the
// upper, the lower and the base section, designed in this order.
inline constexpr double kStemSectionFactors[3] = {0.5, 0.8, 1};

// The shear, moment and effective depth at the section y = f x hStem.
SectionLoads StemSectionLoads(const EarthPressure& pressure, double sectionFactor);

// The horizontal steel of the stem, cm2 per metre of wall: 0.25 % of the
// gross section at the stem's mean thickness.
double StemHorizontalSteel(const EarthPressure& pressure);
