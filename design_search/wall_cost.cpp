/*
 * Turns a checked wall's dimensions and chosen bars into concrete volume and steel mass, then
 * prices them. QuantitiesOf reads both from one check result, and CostOf weighs them by the two
 * prices.
 */
#include "design_search/wall_cost.h"

double ConcreteOf(double Htot, double B, double t, double stemTop, double stemBase, double keyDepth,
                  double keyWidth) {
  // The stem starts at the footing's top, hence Htot - t: with Htot 5, B 3, t 0.5, stem 0.3 to 0.5
  // and no key, 1.5 + 0.4 x 4.5 = 3.3 m3.
  return B * t + (stemTop + stemBase) / 2 * (Htot - t) + keyDepth * keyWidth;
}

WallQuantities QuantitiesOf(const PracticeCheck& check) {
  WallQuantities quantities;
  const CheckWall& w = check.wall;
  quantities.concrete = ConcreteOf(w.Htot, w.B, w.t, w.stemTop, w.stemBase, w.keyDepth, w.keyWidth);
  double areaTimesLength = 0;  // cm2/m x m
  for (const SteelRow& row : check.steel) {
    double length = 0;
    switch (row.id) {
      case SteelId::Stem:
        length = w.Htot;
        break;
      case SteelId::Heel:
        length = w.B - w.toe;
        break;
      case SteelId::Toe:
      case SteelId::FootingLongitudinalTop:
      case SteelId::FootingLongitudinalBottom:
        length = w.B;
        break;
      case SteelId::StemHorizontalFront:
      case SteelId::StemHorizontalBack:
        length = w.Htot - w.t;
        break;
      case SteelId::Key:
        length = w.keyDepth + w.t;
        break;
    }
    // A NaN area carries through the sum into the steel and the cost, so a wall lacking bars never
    // gets a price that looks cheap.
    areaTimesLength += row.AsProvided * length;
  }
  quantities.steel = kSteelDensity * kSquareMetresPerCm2 * areaTimesLength;
  return quantities;
}

double CostOf(const WallQuantities& quantities, double priceConcrete, double priceSteel) {
  return priceConcrete * quantities.concrete + priceSteel * quantities.steel;
}
