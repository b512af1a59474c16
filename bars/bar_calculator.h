#pragma once

#include <string>

#include "design/boxes.h"
#include "design/number_text.h"

// The development length of a bar is kDevelopmentFactor x its area x fy /
// sqrt(fc), cm, times kTopBarFactor for a bar at the top of a section (more
// than 30 cm of fresh concrete below it), and never less than
// (kLeastDevelopmentFactor / 10) x fy.
inline constexpr double kDevelopmentFactor = 0.06;
inline constexpr double kTopBarFactor = 1.4;
inline constexpr double kLeastDevelopmentFactor = 0.0798;

// The largest spacing of bars, cm. ACI 318-19 7.7.2.3 (slabs) and 11.7.2.1
// (walls) allow at most the lesser of 3h and 18 in (45.7 cm): a bar further
// apart is no reinforcement, whatever area it gives. Whole centimetres, as
// the spacing is shown.
inline constexpr double kLargestSpacing = 45;

// What one press of Command2 computed. The figures are NaN when the press
// gave a notice instead.
struct BarRecord {
  double sFromArea;  // spacing the required area alone allows, whole cm
  double s;          // spacing shown: sFromArea, at most kLargestSpacing, cm

  // Whether the largest spacing governs rather than the area.
  bool SpacingCapped() const { return sFromArea > kLargestSpacing; }
};

// The click of Command2: turns the required steel area of Text24 and the
// diameter chosen in List1 into a bar spacing (Text23) and the development
// lengths of top and bottom bars (Text14, Text13), and returns what it
// computed. Never throws.
BarRecord CalculateBars(Boxes& boxes, const NumberFormat& format);

// CalculateBars, its record dropped.
void RunBarCalculator(Boxes& boxes, const NumberFormat& format);

// Persian: that the largest spacing governs, with the spacing the area alone
// would allow ("... 401 ..."); empty when the area's own spacing is shown.
std::string SpacingNote(const BarRecord& record, const NumberFormat& format);
