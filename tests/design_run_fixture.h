#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "design/design_run.h"
#include "design/number_text.h"
#include "tests/recording_boxes.h"

using BoxText = std::pair<std::string, std::string>;  // a box and its text

// The window's defaults with some boxes changed, after one design run.
inline RecordingBoxes RunDesignWith(std::vector<BoxText> changes,
                                    const NumberFormat& format = NumberFormat{}) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  for (const auto& [box, text] : changes) boxes.texts[box] = text;
  RunDesign(boxes, format);
  return boxes;
}

// The boxes a run wrote, each once, in the order of their first write.
inline std::vector<std::string> BoxesWritten(const RecordingBoxes& boxes) {
  std::vector<std::string> written;
  for (const auto& write : boxes.writes) {
    bool seen = false;
    for (const auto& box : written) seen = seen || box == write.first;
    if (!seen) written.push_back(write.first);
  }
  return written;
}
