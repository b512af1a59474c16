#pragma once

#include "practice_check/check_types.h"

// The cost model of the design, per metre of wall. Concrete: the footing
// B t, the stem (top + base)/2 (Htot - t) and the key depth x width. Steel,
// of the bars the check chose, As,prov cm2/m over a length m at 7,850 kg/m3:
// the stem's main bars over Htot, the heel's over B - toe, the toe's over B,
// the stem's horizontal bars of both faces over Htot - t, the footing's
// longitudinal bars of top and bottom over B, the key's over its depth + t.
// The front face's vertical bars, dowels and laps are left out.

inline constexpr double kSteelDensity = 7850;          // kg/m3
inline constexpr double kSquareMetresPerCm2 = 0.0001;  // As cm2/m x length m in m3

struct WallQuantities {
  double concrete = kNotReached;  // m3 per metre of wall
  double steel = kNotReached;     // kg per metre of wall; NaN where a steel has no bars
};

// The quantities of the checked wall (its dimensions and the bars chosen).
WallQuantities QuantitiesOf(const PracticeCheck& check);

// price of concrete x concrete + price of steel x steel.
double CostOf(const WallQuantities& quantities, double priceConcrete, double priceSteel);

// The concrete alone of a wall, m3 (dimensions m): the cost's part that
// needs no check.
double ConcreteOf(double Htot, double B, double t, double stemTop, double stemBase, double keyDepth,
                  double keyWidth);
