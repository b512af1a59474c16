#include "design/stem_design.h"

#include <cmath>

#include "design/wall_constants.h"

StemFigures StemPressures(const EarthPressure& p) {
  StemFigures stem;
  stem.hStem = p.Htot - p.t;
  stem.psU = kEarthLoadFactor * p.ps;
  stem.paU = kEarthLoadFactor * p.pa;
  return stem;
}

SectionLoads StemSectionLoads(const EarthPressure& p, int i, StemFigures& stem) {
  const double t = p.t;
  const double hStem = stem.hStem;
  const double psU = stem.psU;
  const double paU = stem.paU;
  const double y = kStemSectionFactors[i] * hStem;  // depth below the stem top, m
  SectionLoads section;
  section.Vu = psU * y + 0.5 * (paU / hStem) * std::pow(y, 2);
  const double tStem = ((t - kStemTop) / hStem * y + kStemTop) * 100;  // cm
  section.d = tStem - kCover;
  section.Mu = 0.5 * psU * std::pow(y, 2) + (paU / (6 * hStem)) * std::pow(y, 3);
  stem.y[i] = y;
  stem.tStem[i] = tStem;
  return section;
}

void StemHorizontalSteel(const EarthPressure& p, StemFigures& stem) {
  stem.tMean = (kStemTop + p.t) / 2 * 100;  // cm
  stem.AsT = stem.tMean * kStripWidth * kHorizontalSteelRatio;
}
