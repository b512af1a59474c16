/*
 * Flattens a bar schedule into CSV text: a row for each set of bars, a mass for each diameter,
 * then the total. Fields are written unquoted, so a mark must hold no comma, quote or line break.
 */
#include "detailing/schedule_csv.h"

#include "design/number_text.h"

namespace {

constexpr int kMassDecimals = 3;
constexpr int kLengthDecimals = 3;

// The point as decimal mark, whatever the user's locale.
std::string Fixed(double value, int decimals) { return FixedText(value, decimals, NumberFormat{}); }

std::string Whole(double value) { return Fixed(value, 0); }

}  // namespace

const char* ShapeWord(BarShape shape) {
  switch (shape) {
    case BarShape::Straight:
      return "straight";
    case BarShape::L:
      return "L";
    case BarShape::U:
      return "U";
  }
  return "straight";
}

std::string ScheduleCsv(const BarSchedule& schedule) {
  std::string csv = "mark,diameter_mm,shape,legs_mm,cut_length_mm,count,total_length_m,mass_kg\n";
  for (const ScheduleRow& row : schedule.rows) {
    const DetailedBar& bar = row.bar;
    std::string legs;
    // Legs of 1500 and 320 mm give 1500+320; a bar without legs leaves the field empty.
    for (std::size_t i = 0; i < bar.legs.size(); ++i) {
      if (i > 0) legs += '+';
      legs += Whole(bar.legs[i]);
    }
    csv += bar.mark + ',' + Whole(bar.diameter) + ',' + ShapeWord(bar.shape) + ',' + legs + ',' +
           Whole(bar.cutLength) + ',' + std::to_string(bar.count) + ',' +
           Fixed(row.totalLength, kLengthDecimals) + ',' + Fixed(row.mass, kMassDecimals) + '\n';
  }
  // Seven commas after the mark keep these rows at the header's eight fields, with the mass under
  // mass_kg.
  for (const DiameterMass& m : schedule.byDiameter) {
    csv += "total_Ø" + Whole(m.diameter) + ",,,,,,," + Fixed(m.mass, kMassDecimals) + '\n';
  }
  csv += "total,,,,,,," + Fixed(schedule.totalMass, kMassDecimals) + '\n';
  return csv;
}
