#pragma once

#include <QString>
#include <array>
#include <optional>

#include "design/box_names.h"

// One input as a design file keeps it: its key in the file and its box.
struct FileInput {
  const char* key;
  const char* box;
};

// The eleven design data in the window's reading order, then the bar
// calculator's required area. The keys are the quantities' own symbols.
inline constexpr std::array<FileInput, 12> kFileInputs{{
    {"H", box::kHeight},
    {"gamma", box::kUnitWeight},
    {"fc", box::kConcreteStrength},
    {"fy", box::kYieldStress},
    {"qa", box::kAllowablePressure},
    {"q", box::kSurcharge},
    {"Df", box::kFrostDepth},
    {"phi", box::kFrictionAngle},
    {"mu", box::kBaseFriction},
    {"k", box::kSizeFactor},
    {"c", box::kCohesion},
    {"AsReq", box::kRequiredArea},
}};

// A design as a file keeps it: the inputs as the user typed them, except
// that a number's decimal mark is the point whatever the user's locale, and
// the bar diameter chosen in the list.
struct SavedDesign {
  std::array<QString, kFileInputs.size()> inputs;  // in the order of kFileInputs
  std::optional<int> barDiameterMm;                // one of the list's diameters, or none chosen
};
