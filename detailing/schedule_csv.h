#pragma once

#include <string>

#include "detailing/bar_schedule.h"

// The schedule as CSV (RFC 4180, UTF-8, LF, a point for the decimal mark):
// one row a mark with the columns mark, diameter_mm, shape (straight, L,
// U), legs_mm (the legs joined by "+"), cut_length_mm, count,
// total_length_m and mass_kg (3 decimals), then one row a diameter whose
// mark is total_Ø10, total_Ø12, ... and last the row total; the totals
// leave every column but mark and mass_kg empty.
std::string ScheduleCsv(const BarSchedule& schedule);

// "straight", "L" or "U".
const char* ShapeWord(BarShape shape);
