#pragma once

#include <string>

#include "design/number_text.h"
#include "detailing/bar_schedule.h"
#include "detailing/section_drawing.h"
#include "detailing/wall_detailing.h"

// What the views of the detailing take from one checked wall: its bars,
// their schedule and the section's drawing, or the notice of why there are
// none. The window's page, the report and the exports make it alike.
struct DetailedSection {
  std::string refusal;  // Persian; empty when detailed
  WallDetailing detailing;
  BarSchedule schedule;
  SectionDrawing drawing;

  bool Detailed() const { return refusal.empty(); }
};

// The detailing of `check` over the wall length typed in its project field
// (`wallLengthText`, the window's grammar of `format`), the ground in front
// `Df` m above the footing's underside.
DetailedSection DetailSection(const PracticeCheck& check, const std::string& wallLengthText,
                              double Df, const NumberFormat& format);
