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
