#include "practice_check/check_drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// The horizontal pressure of every static term on the stem's plane, by depth.
double StaticPressureAt(const WallLoads& loads, double z) {
  double sum = 0;
  for (const StemPressure& term : loads.stem) {
    if (term.kind != LoadKind::Water) sum += term.At(z);
  }
  return sum;
}

// The linear diagram's pressure at y, between its corners (y falls along it).
double LinearAt(const std::vector<PressureOrdinate>& corners, double y) {
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const PressureOrdinate& a = corners[i];
    const PressureOrdinate& b = corners[i + 1];
    if (y <= a.at && y >= b.at) {
      return a.at == b.at ? b.pressure
                          : a.pressure + (b.pressure - a.pressure) * (a.at - y) / (a.at - b.at);
    }
  }
  return 0;
}

// Enough points to show a strip's or line load's curve.
constexpr int kSurfaceSamples = 24;

// The strip and line loads' pressure on top of the linear diagram: the
// corners kept, and the curve sampled between them.
void AddSurfacePressures(std::vector<PressureOrdinate>& diagram,
                         const std::vector<SurfaceLoadPressure>& surface, double Hp) {
  std::vector<double> ys;
  for (const PressureOrdinate& o : diagram) ys.push_back(o.at);
  for (int i = 1; i < kSurfaceSamples; ++i)
    ys.push_back(Hp * (kSurfaceSamples - i) / kSurfaceSamples);
  std::sort(ys.begin(), ys.end(), [](double a, double b) { return a > b; });
  std::vector<PressureOrdinate> out;
  for (double y : ys) {
    if (!out.empty() && out.back().at == y) continue;
    double p = LinearAt(diagram, y);
    for (const SurfaceLoadPressure& load : surface) p += load.At(Hp - y);
    out.push_back({y, p});
  }
  diagram = out;
}

}  // namespace

CheckDrawing DrawingOf(const CheckWall& w, const WallLoads& loads, const CheckSoil& soil,
                       const StabilityCase& s) {
  CheckDrawing d;
  const double front = w.toe;
  const double frontTop = front + w.frontBatter;  // the battered front face's top
  d.stem = {
      {front, w.t}, {front + w.stemBase, w.t}, {frontTop + w.stemTop, w.Htot}, {frontTop, w.Htot}};
  d.footing = {{0, 0}, {w.B, 0}, {w.B, w.t}, {0, w.t}};
  if (w.HasKey()) {
    d.key = {{front, 0},
             {front + w.keyWidth, 0},
             {front + w.keyWidth, -w.keyDepth},
             {front, -w.keyDepth}};
  }
  const double Hp = loads.Hvirtual;
  d.backfill = {{frontTop + w.stemTop, w.Htot}, {w.B, Hp}};

  // Horizontal earth and surcharge pressure on x = B, by y = H' - z: its
  // corners at the top, at the crack's foot or the water table, and at the base.
  const double cosBeta = std::cos(Radians(soil.beta));
  const double hw = loads.hw;
  if (!std::isnan(loads.crackDepth)) {
    const double z0 = loads.crackDepth;
    d.earthPressure.push_back({Hp, StaticPressureAt(loads, 0)});
    if (z0 > 0 && z0 < Hp) d.earthPressure.push_back({Hp - z0, 0});
    d.earthPressure.push_back({0, StaticPressureAt(loads, Hp)});
  } else {
    const double gammaBuoyant = loads.gammaSat - kWaterWeight;
    const double atWater = loads.K * (soil.gamma * (Hp - hw) + soil.q) * cosBeta;
    d.earthPressure.push_back({Hp, loads.K * soil.q * cosBeta});
    if (hw > 0) d.earthPressure.push_back({hw, atWater});
    d.earthPressure.push_back({0, atWater + loads.K * gammaBuoyant * hw * cosBeta});
  }
  if (!loads.surface.empty()) AddSurfacePressures(d.earthPressure, loads.surface, Hp);
  if (hw > 0) {
    d.waterLevel = hw;
    d.waterPressure = {{hw, 0}, {0, kWaterWeight * hw}};
  }
  if (loads.seismic && !loads.unstable) {
    // The increment's pressure, four times larger at the top than at the base
    // (its resultant at 0.6 H'), horizontal.
    const double base =
        soil.gamma * Hp * loads.deltaK * std::cos(Radians(loads.incrementAngle)) / 5;
    d.seismicIncrement = {{Hp, 4 * base}, {0, base}};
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
