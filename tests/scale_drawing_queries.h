#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "practice_check/scale_drawing.h"

// What the tests of the drawing to scale ask of its rows.

// Whether a dimension line of the drawing carries `text` ("252").
inline bool HasDimension(const ScaleDrawing& d, const std::string& text) {
  return std::any_of(d.dimensions.begin(), d.dimensions.end(),
                     [&](const DimensionRow& row) { return row.text == text; });
}

// The words of the steel labels, in the drawing's order.
inline std::vector<std::string> SteelWords(const ScaleDrawing& d) {
  std::vector<std::string> words;
  for (const LabelRow& row : d.labels) {
    if (row.steel) words.push_back(row.words);
  }
  return words;
}

// The figures of the soil pressure under the base (the pressure labels below
// the base diagram's line), from the toe on.
inline std::vector<LabelRow> BasePressureFigures(const ScaleDrawing& d) {
  std::vector<LabelRow> figures;
  for (const LabelRow& row : d.labels) {
    if (row.pressure && row.at.y < d.baseDiagramTop) figures.push_back(row);
  }
  std::sort(figures.begin(), figures.end(),
            [](const LabelRow& a, const LabelRow& b) { return a.at.x < b.at.x; });
  return figures;
}
