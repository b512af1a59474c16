#pragma once

#include <string>
#include <vector>

#include "detailing/wall_detailing.h"

// The bar schedule of a detailed wall: each mark's total length and mass,
// the masses by diameter, the total, the steel per cubic metre of concrete,
// the concrete's volume and the formwork's area over the wall's length.

// Mass of a bar per metre, kg/m, for d in mm: 0.00617 d^2 (7850 kg/m3).
inline constexpr double kBarMassFactor = 0.00617;

struct ScheduleRow {
  DetailedBar bar;
  double totalLength = 0;  // m: cut length times count
  double mass = 0;         // kg
};

struct DiameterMass {
  double diameter = 0;  // mm
  double mass = 0;      // kg
};

struct BarSchedule {
  std::vector<ScheduleRow> rows;         // in the detailing's order of marks
  std::vector<DiameterMass> byDiameter;  // the smallest first
  double totalMass = 0;                  // kg
  double concreteVolume = 0;             // m3 over the wall's length: stem, footing and key
  // m2 over the wall's length: both faces of the stem and the footing's
  // two edges; the key is cast against earth.
  double formworkArea = 0;
  double steelPerConcrete = 0;  // kg/m3
};

// The mass of a bar per metre, kg/m.
double BarMassPerMetre(double diameter);

// The schedule of `detailing` (detailed) for the wall of `check`.
BarSchedule ScheduleOf(const WallDetailing& detailing, const CheckWall& wall);
