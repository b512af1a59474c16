#pragma once

#include <array>

#include "design/box_names.h"

// One of the eleven design data: its symbol (the name a design file or a
// stations table gives it) and the box that holds it.
struct DesignDatum {
  const char* symbol;
  const char* box;
};

// The eleven design data in the order the window lists and the design run
// reads them.
inline constexpr std::array<DesignDatum, 11> kDesignData{{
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
}};
