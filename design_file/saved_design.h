#pragma once

#include <QString>
#include <array>
#include <optional>

#include "design/box_names.h"
#include "design/design_data.h"
#include "design/project_fields.h"
#include "practice_check/check_data.h"

// One input as a design file keeps it: its key in the file and its box.
struct FileInput {
  const char* key;
  const char* box;
};

// The eleven design data under their symbols, then the bar calculator's
// required area.
inline constexpr std::array<FileInput, kDesignData.size() + 1> kFileInputs = [] {
  std::array<FileInput, kDesignData.size() + 1> inputs{};
  for (std::size_t i = 0; i < kDesignData.size(); ++i) {
    inputs[i] = {kDesignData[i].symbol, kDesignData[i].box};
  }
  inputs.back() = {"AsReq", box::kRequiredArea};
  return inputs;
}();

// A design as a file keeps it: the inputs as the user typed them, except
// that a number's decimal mark is the point whatever the user's locale, and
// the bar diameter chosen in the list; the project fields; and the data of
// the check to current practice, likewise typed, an empty text meaning the
// datum's default.
struct SavedDesign {
  std::array<QString, kFileInputs.size()> inputs;  // in the order of kFileInputs
  std::optional<int> barDiameterMm;                // one of the list's diameters, or none chosen
  std::array<QString, kProjectFields.size()> project;  // free texts, in kProjectFields order
  std::array<QString, kCheckData.size()> check;        // in kCheckData order; "" the default
  // Which of the wall's dimensions (kWallDimensionKeys order) the design to
  // current practice found, its text in `check` the figure found: typed
  // over, a dimension is the engineer's own again.
  std::array<bool, kWallDimensionKeys.size()> designed{};
  // What governs each designed dimension, the design's word ("sliding",
  // "cost", "range"; "" where the design names none).
  std::array<QString, kWallDimensionKeys.size()> governing;
};
