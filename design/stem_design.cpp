#include "design/stem_design.h"

#include <cmath>

#include "design/wall_constants.h"

SectionLoads StemSectionLoads(const EarthPressure& p, double f) {
  const double t = p.t;
  const double hStem = p.Htot - t;
  const double psU = 1.7 * p.ps;  // factored surcharge pressure, kg/m2
  const double paU = 1.7 * p.pa;  // factored earth pressure at the stem base, kg/m2
  const double y = f * hStem;     // depth below the stem top, m
  SectionLoads section;
  section.Vu = psU * y + 0.5 * (paU / hStem) * std::pow(y, 2);
  const double tStem = ((t - kStemTop) / hStem * y + kStemTop) * 100;  // cm
  section.d = tStem - kCover;
  section.Mu = 0.5 * psU * std::pow(y, 2) + (paU / (6 * hStem)) * std::pow(y, 3);
  return section;
}

double StemHorizontalSteel(const EarthPressure& p) {
  const double tMean = (kStemTop + p.t) / 2 * 100;  // cm
  return tMean * 100 * 0.0025;
}
