#pragma once

#include <array>
#include <string_view>

#include "design/box_names.h"
#include "design/messages.h"

// One input of the window: its symbol (the name a design file, a stations
// table or a formula gives it), the box that holds it, its label's words
// (by which the notices name it) and its unit ("" for a pure number).
struct DesignDatum {
  const char* symbol;
  const char* box;
  std::string_view words;
  const char* unit;
};

// The eleven design data in the order the window lists and the design run
// reads them.
inline constexpr std::array<DesignDatum, 11> kDesignData{{
    {"H", box::kHeight, wall_text::kHeightName, "m"},
    {"gamma", box::kUnitWeight, wall_text::kUnitWeightName, "t/m3"},
    {"fc", box::kConcreteStrength, wall_text::kConcreteStrengthName, "kg/cm2"},
    {"fy", box::kYieldStress, wall_text::kYieldStressName, "kg/cm2"},
    {"qa", box::kAllowablePressure, wall_text::kAllowablePressureName, "kg/cm2"},
    {"q", box::kSurcharge, wall_text::kSurchargeName, "t/m2"},
    {"Df", box::kFrostDepth, wall_text::kFrostDepthName, "m"},
    {"phi", box::kFrictionAngle, wall_text::kFrictionAngleName, "درجه"},
    {"mu", box::kBaseFriction, wall_text::kBaseFrictionName, ""},
    {"k", box::kSizeFactor, wall_text::kSizeFactorName, ""},
    {"c", box::kCohesion, wall_text::kCohesionName, "kg/cm2"},
}};

// The bar calculator's required area, shown beside the design data.
inline constexpr DesignDatum kRequiredAreaDatum{"As", box::kRequiredArea, "سطح مقطع لازم میلگرد As",
                                                "cm2/m"};

// The datum held in `box`, or none.
constexpr const DesignDatum* DatumOf(std::string_view box) {
  for (const DesignDatum& datum : kDesignData) {
    if (box == datum.box) return &datum;
  }
  return nullptr;
}
