#include "practice_check/check_scale_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/length_units.h"
#include "practice_check/figure_text.h"
#include "practice_check/scale_drawing.h"

namespace {

bool Finite(double v) { return std::isfinite(v); }

// A dimension of the wall as checked, in cm to the hundredth: "252cm",
// "45.5cm".
std::string Cm(double metres, const NumberFormat& format) {
  return CmText(RoundToHundredths(metres * kCmPerM), format);
}

std::string Pressure(double tPerM2, const NumberFormat& format) {
  return CheckFigureText(tPerM2, format) + " t/m2";
}

// The water's level; the earthquake's increment by its symbol, E.
constexpr std::string_view kWaterLevelWords = "تراز آب";
constexpr std::string_view kIncrementWords = "E: ";
// The strip and line loads' labels above the heel's end, in label gaps.
constexpr double kSurfaceLabelFirst = 4;
constexpr double kSurfaceLabelStep = 1.6;

// The steel of member `id` with its bars, null without: a section too thin
// for its moment (no root for As) keeps a row without bars, and a label
// would name nothing.
const SteelRow* BarsOf(const PracticeCheck& check, SteelId id) {
  const SteelRow* row = check.SteelOf(id);
  return row != nullptr && !row->bars.empty() ? row : nullptr;
}

// The steel's distance from its face, m: h - d of its section.
double CoverOf(const SteelRow& row) { return (row.h - row.d) / kCmPerM; }

}  // namespace

ScaleDrawing CheckScaleDrawing(const PracticeCheck& check, const DesignRecord& record,
                               const NumberFormat& f) {
  ScaleDrawing drawing;
  if (check.outcome != CheckOutcome::Complete && check.outcome != CheckOutcome::Failed)
    return drawing;
  drawing.geometry = check.drawing;
  if (!drawing.HasWall()) return drawing;
  const CheckDrawing& g = drawing.geometry;
  const CheckWall& w = check.wall;
  const double Df = record.inputs.Df;
  drawing.groundLevel = Finite(Df) && Df >= 0 && Df < w.Htot ? Df : kNotReached;
  drawing.surcharge = Finite(check.soil.q) && check.soil.q > 0 ? check.soil.q : 0;
  drawing.pressureScale = PressureScaleOf(g, w.Htot);
  // The gaps in proportion to the wall, as the method's drawing has them.
  const ScaleGaps gaps = ScaleGapsFor(w.Htot);
  const double dimensionGap = gaps.dimension;
  const double labelGap = gaps.label;
  drawing.baseDiagramTop = w.HasKey() ? -(w.keyDepth + labelGap) : 0;
  double baseDepth = 0;
  for (const PressureOrdinate& o : g.basePressure)
    baseDepth = std::max(baseDepth, o.pressure * drawing.pressureScale);
  // The earth's diagram with the water's stacked on it, or the increment's.
  const double earthWidth = LateralReach(g) * drawing.pressureScale;

  // Below the base-pressure diagram: toe, stem base and heel, then B.
  const double below = -drawing.baseDiagramTop + baseDepth + dimensionGap;
  const double back = w.toe + w.stemBase;
  drawing.dimensions.push_back({{0, 0}, {w.toe, 0}, -below, Cm(w.toe, f)});
  drawing.dimensions.push_back({{w.toe, 0}, {back, 0}, -below, Cm(w.stemBase, f)});
  drawing.dimensions.push_back({{back, 0}, {w.B, 0}, -below, Cm(w.heel, f)});
  drawing.dimensions.push_back({{0, 0}, {w.B, 0}, -(below + dimensionGap), Cm(w.B, f)});
  drawing.dimensions.push_back({{0, 0}, {0, w.t}, -dimensionGap, Cm(w.t, f)});
  drawing.dimensions.push_back(
      {{0, 0}, {0, w.Htot}, -2 * dimensionGap, "Htot = " + CheckFigureText(w.Htot, f) + " m"});
  drawing.dimensions.push_back({{w.toe + w.frontBatter, w.Htot},
                                {w.toe + w.frontBatter + w.stemTop, w.Htot},
                                dimensionGap,
                                Cm(w.stemTop, f)});
  if (w.HasKey()) {
    drawing.dimensions.push_back(
        {{w.toe + w.keyWidth, 0}, {w.toe + w.keyWidth, -w.keyDepth}, labelGap, Cm(w.keyDepth, f)});
    drawing.dimensions.push_back(
        {{w.toe, -w.keyDepth}, {w.toe + w.keyWidth, -w.keyDepth}, -labelGap, Cm(w.keyWidth, f)});
  }

  // The pressures' figures at the diagrams' ends.
  // At its corners only: its top, the water table and its foot (a strip's
  // or line load's curve is drawn through points that carry no figure).
  for (std::size_t i = 0; i < g.earthPressure.size(); ++i) {
    const PressureOrdinate& o = g.earthPressure[i];
    const bool corner = i == 0 || i + 1 == g.earthPressure.size() || o.at == g.waterLevel;
    if (o.pressure == 0 || !corner) continue;
    const WallPoint end{w.B + o.pressure * drawing.pressureScale, o.at};
    drawing.labels.push_back(
        {end, {end.x + labelGap, o.at}, LabelAnchor::Start, Pressure(o.pressure, f), false, true});
  }
  // The water's level named inside the backfill at the heel end, above its
  // line (the earth's figure stands at the line's other side).
  if (std::isfinite(g.waterLevel)) {
    const WallPoint level{w.B, g.waterLevel};
    drawing.labels.push_back({level,
                              {w.B - labelGap, g.waterLevel + labelGap},
                              LabelAnchor::End,
                              std::string(kWaterLevelWords),
                              false,
                              true});
  }
  // The seismic increment's figure at its top, where it is largest.
  if (!g.seismicIncrement.empty() && g.seismicIncrement.front().pressure != 0) {
    const PressureOrdinate& top = g.seismicIncrement.front();
    const WallPoint end{w.B + top.pressure * drawing.pressureScale, top.at};
    drawing.labels.push_back({end,
                              {end.x + labelGap, top.at + labelGap},
                              LabelAnchor::Start,
                              std::string(kIncrementWords) + Pressure(top.pressure, f),
                              false,
                              true});
  }
  for (std::size_t i = 0; i < g.basePressure.size(); ++i) {
    const PressureOrdinate& o = g.basePressure[i];
    if (o.pressure == 0) continue;
    drawing.labels.push_back(
        BasePressureLabel(drawing, o.at, o.pressure, i == 0, labelGap, Pressure(o.pressure, f)));
  }
  if (drawing.surcharge > 0 && g.backfill.size() >= 2) {
    const WallPoint middle{(g.backfill.front().x + g.backfill.back().x) / 2,
                           (g.backfill.front().y + g.backfill.back().y) / 2};
    drawing.labels.push_back({middle,
                              {middle.x, middle.y + 2.5 * labelGap},
                              LabelAnchor::Centre,
                              "q = " + CheckFigureText(drawing.surcharge, f) + " t/m2",
                              false,
                              false});
  }

  // The strip and line loads named above the heel's end, where their
  // distance a is measured from (the drawing keeps the wall's extent).
  for (std::size_t i = 0; i < check.surfaceLoads.size(); ++i) {
    const SurfaceLoadPressure& load = check.surfaceLoads[i];
    const double Hp = check.Hvirtual;
    const bool strip = load.kind == SurfaceLoadPressure::Kind::Strip;
    std::string words = strip ? "strip q = " + CheckFigureText(load.load, f) +
                                    " t/m2, b = " + CheckFigureText(load.b, f) + " m"
                              : "line Q = " + CheckFigureText(load.load, f) + " t/m";
    words += ", a = " + CheckFigureText(load.a, f) + " m";
    const double rise =
        (kSurfaceLabelFirst + kSurfaceLabelStep * static_cast<double>(i)) * labelGap;
    drawing.labels.push_back(
        {{w.B, Hp}, {w.B + labelGap, Hp + rise}, LabelAnchor::Start, words, false, false});
  }

  // The bars at their faces: the stem's at its back face just above the
  // footing, the heel's at its top, the toe's at its bottom, the key's at
  // its front face.
  if (const SteelRow* stem = BarsOf(check, SteelId::Stem)) {
    const double y = w.t + labelGap;
    // The back face from (toe + stem base, t) to (toe + batter + stem top, Htot).
    const double face =
        w.toe + w.stemBase + (w.frontBatter + w.stemTop - w.stemBase) * (y - w.t) / w.stemHeight;
    drawing.labels.push_back({{face - CoverOf(*stem), y},
                              {face + labelGap, y + labelGap},
                              LabelAnchor::Start,
                              stem->bars,
                              true,
                              false});
  }
  if (const SteelRow* heel = BarsOf(check, SteelId::Heel)) {
    drawing.labels.push_back({{w.B - CoverOf(*heel), w.t - CoverOf(*heel)},
                              {w.B + earthWidth + labelGap, w.t / 2},
                              LabelAnchor::Start,
                              heel->bars,
                              true,
                              false});
  }
  if (const SteelRow* toe = BarsOf(check, SteelId::Toe)) {
    drawing.labels.push_back({{CoverOf(*toe), CoverOf(*toe)},
                              {-labelGap, drawing.baseDiagramTop - labelGap},
                              LabelAnchor::End,
                              toe->bars,
                              true,
                              false});
  }
  if (const SteelRow* key = BarsOf(check, SteelId::Key); key && w.HasKey()) {
    const double y = -w.keyDepth / 2;
    drawing.labels.push_back({{w.toe + CoverOf(*key), y},
                              {w.toe - labelGap, y},
                              LabelAnchor::End,
                              key->bars,
                              true,
                              false});
  }
  return drawing;
}
