#include "practice_check/check_drawing.h"

#include <cmath>

CheckDrawing DrawingOf(const CheckWall& w, const WallLoads& loads, const CheckSoil& soil,
                       const StabilityCase& s) {
  CheckDrawing d;
  const double front = w.toe;
  d.stem = {{front, w.t}, {front + w.stemBase, w.t}, {front + w.stemTop, w.Htot}, {front, w.Htot}};
  d.footing = {{0, 0}, {w.B, 0}, {w.B, w.t}, {0, w.t}};
  if (w.HasKey()) {
    d.key = {{front, 0},
             {front + w.keyWidth, 0},
             {front + w.keyWidth, -w.keyDepth},
             {front, -w.keyDepth}};
  }
  const double Hp = loads.Hvirtual;
  d.backfill = {{front + w.stemTop, w.Htot}, {w.B, Hp}};

  // Horizontal earth and surcharge pressure on x = B, by y = H' - z.
  const double cosBeta = std::cos(Radians(soil.beta));
  if (soil.tensionCrack) {
    const double z0 = loads.crackDepth;
    d.earthPressure.push_back({Hp, loads.stem.At(0)});
    if (z0 > 0 && z0 < Hp) d.earthPressure.push_back({Hp - z0, 0});
    d.earthPressure.push_back({0, loads.stem.At(Hp)});
  } else {
    d.earthPressure = {{Hp, loads.Ka * soil.q * cosBeta},
                       {0, loads.Ka * (soil.gamma * Hp + soil.q) * cosBeta}};
  }

  // The soil pressure of the case that gives qmax, by x from the toe.
  if (!s.resultantLeaves) {
    const bool with = s.qmax == s.qmaxWith && s.qmax != s.qmaxWithout;
    const double V = with ? s.sumVWith : s.sumV;
    const double e = with ? s.eWith : s.eWithout;
    const double B = w.B;
    if (std::fabs(e) <= B / 6) {
      d.basePressure = {{0, V / B * (1 + 6 * e / B)}, {B, V / B * (1 - 6 * e / B)}};
    } else {
      const double length = 3 * (B / 2 - std::fabs(e));
      if (e > 0) {
        d.basePressure = {{0, s.qmax}, {length, 0}, {B, 0}};
      } else {
        d.basePressure = {{0, 0}, {B - length, 0}, {B, s.qmax}};
      }
    }
  }
  return d;
}
