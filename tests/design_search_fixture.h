#pragma once

#include <string>
#include <utility>
#include <vector>

#include "design/design_inputs.h"
#include "design_search/design_search.h"
#include "tests/practice_check_fixture.h"
#include "tests/recording_boxes.h"

// The search's input for the window's defaults with some boxes changed and
// some of the check's data (fixed dimensions, prices, ...) set.
inline DesignSearchInput SearchInputWith(
    std::vector<std::pair<std::string, std::string>> boxes,
    std::initializer_list<std::pair<const char*, const char*>> data = {}, double stepCm = 5) {
  RecordingBoxes window = RecordingBoxes::WithDefaults();
  for (const auto& [box, text] : boxes) window.texts[box] = text;
  DesignSearchInput input;
  input.inputs = ReadDesignInputs(window, NumberFormat{}).quantities;
  input.texts = CheckTexts(data);
  input.stepCm = stepCm;
  return input;
}
