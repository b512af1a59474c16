/*
 * Reads the typed wall length, details the wall and only then makes the schedule and the drawing;
 * the first refusal met is copied out and returned, with the later parts left at their defaults.
 */
#include "detailing/detailed_section.h"

DetailedSection DetailSection(const PracticeCheck& check, const std::string& wallLengthText,
                              double Df, const NumberFormat& format) {
  DetailedSection section;
  const WallLengthReading length = ReadWallLength(wallLengthText, format);
  if (!length.refusal.empty()) {
    section.refusal = length.refusal;
    return section;
  }
  section.detailing = DetailWall(check, length.length);
  if (!section.detailing.Detailed()) {
    section.refusal = section.detailing.refusal;
    return section;
  }
  section.schedule = ScheduleOf(section.detailing, check.wall);
  section.drawing = DrawSection(check, section.detailing, Df);
  return section;
}
