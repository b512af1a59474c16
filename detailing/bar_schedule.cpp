/*
 * Builds the schedule in one pass over the detailed bars, adding each row's mass to its diameter's
 * group and to the total. Concrete and formwork then come from the wall's dimensions times the
 * detailing's length, and the steel ratio is taken last because it needs both totals.
 */
#include "detailing/bar_schedule.h"

#include <algorithm>
#include <cmath>

#include "design/length_units.h"

double BarMassPerMetre(double diameter) { return kBarMassFactor * diameter * diameter; }

BarSchedule ScheduleOf(const WallDetailing& detailing, const CheckWall& wall) {
  BarSchedule schedule;
  for (const DetailedBar& bar : detailing.bars) {
    ScheduleRow row;
    row.bar = bar;
    // Cut lengths are in mm: 5 bars of 6000 mm give 30 m.
    row.totalLength = bar.cutLength / kMmPerM * bar.count;
    row.mass = row.totalLength * BarMassPerMetre(bar.diameter);
    schedule.rows.push_back(row);
    auto at = std::find_if(schedule.byDiameter.begin(), schedule.byDiameter.end(),
                           [&](const DiameterMass& m) { return m.diameter == bar.diameter; });
    if (at == schedule.byDiameter.end()) {
      schedule.byDiameter.push_back({bar.diameter, 0});
      // push_back may move the vector's storage, so the iterator is taken afresh before the mass
      // is added through it.
      at = schedule.byDiameter.end() - 1;
    }
    at->mass += row.mass;
    schedule.totalMass += row.mass;
  }
  std::sort(schedule.byDiameter.begin(), schedule.byDiameter.end(),
            [](const DiameterMass& a, const DiameterMass& b) { return a.diameter < b.diameter; });
  const double L = detailing.wallLength;
  const double stem = (wall.stemTop + wall.stemBase) / 2 * wall.stemHeight;
  const double footing = wall.B * wall.t;
  const double key = wall.HasKey() ? wall.keyDepth * wall.keyWidth : 0;
  schedule.concreteVolume = (stem + footing + key) * L;
  // The back face slopes by the stem's taper, so its length is the hypotenuse; the front face
  // counts as vertical.
  const double back = std::hypot(wall.stemBase - wall.stemTop, wall.stemHeight);
  schedule.formworkArea = (wall.stemHeight + back + 2 * wall.t) * L;
  schedule.steelPerConcrete = schedule.totalMass / schedule.concreteVolume;
  return schedule;
}
