#pragma once

#include <string>
#include <vector>

#include "practice_check/check_types.h"

// The bars of the wall as a detailer hands them to the site: each set with
// its mark, diameter, spacing, shape and legs, where it lies in the section
// and how many there are over the wall's length. Lengths in mm; x from the
// toe, y up from the footing's underside, as the check measures them.

enum class BarShape {
  Straight,
  L,  // one standard 90-degree hook (or one bend) at an end
  U,  // bent at both ends
};

// How a set of bars lies in the section.
enum class BarLie {
  Across,  // in the section's plane, spaced along the wall: drawn as its line
  Along,   // along the wall, spaced in the section: drawn as dots
};

struct SectionPoint {
  double x = 0;  // mm from the toe
  double y = 0;  // mm above the footing's underside
};

struct DetailedBar {
  std::string mark;               // "S1", "D1", ... (ASCII)
  std::string_view name;          // Persian: which bars
  double diameter = kNotReached;  // mm
  double spacing = kNotReached;   // mm, centre to centre
  BarShape shape = BarShape::Straight;
  std::vector<double> legs;        // mm, out to out, in the order of `line`
  double cutLength = kNotReached;  // mm: the legs added, rounded up to 50 mm
  int count = 0;                   // over the wall's length (Across) or the section (Along)
  BarLie lie = BarLie::Across;
  // Across: the bar's centre line, its bends at the points between. Along:
  // the centres of the dots.
  std::vector<SectionPoint> line;
};
