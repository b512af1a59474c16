#include "practice_check/scale_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "design/length_units.h"
#include "design/messages.h"
#include "design/result_texts.h"
#include "design/stem_design.h"
#include "design/wall_constants.h"

namespace {

// kg in a tonne: the run's pressures are kg/m2, the drawing's t/m2.
constexpr double kKgInTonne = 1000;

// cm in a metre.

// The larger ordinate of each pressure diagram is drawn this share of the
// wall's total height long.
constexpr double kDiagramShare = 0.22;

// The gaps of the rows are those of a wall this tall (the window's
// defaults), m; a taller wall, drawn at a smaller scale, has them in
// proportion, so that its figures keep their room on the page.
constexpr double kGapsWallHeight = 4.2;

bool Finite(double v) { return std::isfinite(v); }

// The x of the stem's back face at height y above the underside.
double BackFaceAt(double toe, double t, double Htot, double y) {
  return toe + kStemTop + (t - kStemTop) * (Htot - y) / (Htot - t);
}

// A pressure's figure, t/m2.
std::string Pressure(double tPerM2, const NumberFormat& format) {
  return FigureText(tPerM2, format) + " t/m2";
}

}  // namespace

double PressureAt(const std::vector<PressureOrdinate>& diagram, double y) {
  for (std::size_t i = 0; i + 1 < diagram.size(); ++i) {
    const PressureOrdinate& upper = diagram[i];
    const PressureOrdinate& lower = diagram[i + 1];
    if (y > upper.at || y < lower.at) continue;
    if (upper.at == lower.at) return std::max(upper.pressure, lower.pressure);
    return upper.pressure +
           (lower.pressure - upper.pressure) * (upper.at - y) / (upper.at - lower.at);
  }
  return diagram.size() == 1 && diagram[0].at == y ? diagram[0].pressure : 0;
}

double LateralReach(const CheckDrawing& g) {
  double reach = 0;
  // Both diagrams are linear between their corners: the sum's largest value
  // is at a corner of one of them.
  for (const auto* diagram : {&g.earthPressure, &g.waterPressure}) {
    for (const PressureOrdinate& o : *diagram) {
      reach =
          std::max(reach, PressureAt(g.earthPressure, o.at) + PressureAt(g.waterPressure, o.at));
    }
  }
  for (const PressureOrdinate& o : g.seismicIncrement) reach = std::max(reach, o.pressure);
  return reach;
}

double PressureScaleOf(const CheckDrawing& g, double Htot) {
  double largest = LateralReach(g);
  for (const PressureOrdinate& o : g.earthPressure)
    largest = std::max(largest, std::fabs(o.pressure));
  for (const PressureOrdinate& o : g.seismicIncrement)
    largest = std::max(largest, std::fabs(o.pressure));
  for (const PressureOrdinate& o : g.basePressure)
    largest = std::max(largest, std::fabs(o.pressure));
  return largest > 0 ? kDiagramShare * Htot / largest : 0;
}

CheckDrawing MethodWallGeometry(const DesignRecord& r) {
  CheckDrawing d;
  const EarthPressure& p = r.pressure;
  const double B = p.B;
  const double t = p.t;
  const double Htot = p.Htot;
  if (!Finite(B) || !Finite(t) || !Finite(Htot) || !(B > 0) || !(t > 0)) return d;
  const double toe = ToeLength(p);  // B x 0.5 - t
  d.footing = {{0, 0}, {B, 0}, {B, t}, {0, t}};
  d.stem = {{toe, t}, {toe + t, t}, {toe + kStemTop, Htot}, {toe, Htot}};
  if (r.Complete() && r.sliding.needsKey && Finite(r.sliding.hKey) && r.sliding.hKey > 0) {
    // hKey deep and as wide, its front face in line with the stem's.
    const double key = r.sliding.hKey / kCmPerM;
    d.key = {{toe, 0}, {toe + key, 0}, {toe + key, -key}, {toe, -key}};
  }
  d.backfill = {{toe + kStemTop, Htot}, {B, Htot}};
  // On the heel's vertical line: the surcharge's uniform ps and the earth's
  // Kg z, z from the backfill's top, which reaches pa at the underside.
  if (Finite(p.ps) && Finite(p.pa)) {
    d.earthPressure = {{Htot, p.ps / kKgInTonne}, {0, (p.ps + p.pa) / kKgInTonne}};
  }
  // The soil pressure varies linearly from qmax under the toe edge to qmin
  // under the heel edge.
  const Stability& s = r.stability;
  if (Finite(s.qmax) && Finite(s.qmin)) {
    d.basePressure = {{0, s.qmax / kKgInTonne}, {B, s.qmin / kKgInTonne}};
  }
  return d;
}

ScaleGaps ScaleGapsFor(double Htot) {
  return {kScaleDimensionGap * Htot / kGapsWallHeight, kScaleLabelGap * Htot / kGapsWallHeight};
}

LabelRow BasePressureLabel(const ScaleDrawing& drawing, double at, double pressure, bool atToe,
                           double labelGap, std::string words) {
  const WallPoint end{at, drawing.baseDiagramTop - pressure * drawing.pressureScale};
  return {end,
          {atToe ? end.x - labelGap : end.x + labelGap, end.y},
          atToe ? LabelAnchor::End : LabelAnchor::Start,
          std::move(words),
          false,
          true};
}

ScaleDrawing MethodScaleDrawing(const DesignRecord& r, const NumberFormat& f) {
  ScaleDrawing drawing;
  drawing.geometry = MethodWallGeometry(r);
  if (!drawing.HasWall()) return drawing;
  const CheckDrawing& g = drawing.geometry;
  const EarthPressure& p = r.pressure;
  const double B = p.B;
  const double t = p.t;
  const double Htot = p.Htot;
  const double toe = ToeLength(p);
  const double heel = B * 0.5;  // x3, as the heel's box shows it
  const double keyDepth = g.key.empty() ? 0 : -g.key[2].y;
  const double keyWidth = g.key.empty() ? 0 : g.key[1].x - g.key[0].x;

  drawing.groundLevel = Finite(r.inputs.Df) && r.inputs.Df >= 0 && r.inputs.Df < Htot
                            ? static_cast<double>(r.inputs.Df)
                            : kNotReached;
  drawing.surcharge = Finite(r.q) && r.q > 0 ? r.q : 0;

  const ScaleGaps gaps = ScaleGapsFor(Htot);
  const double dimensionGap = gaps.dimension;
  const double labelGap = gaps.label;
  drawing.pressureScale = PressureScaleOf(g, Htot);
  drawing.baseDiagramTop = keyDepth > 0 ? -(keyDepth + labelGap) : 0;
  double baseDepth = 0;
  for (const PressureOrdinate& o : g.basePressure)
    baseDepth = std::max(baseDepth, o.pressure * drawing.pressureScale);
  double earthWidth = 0;
  for (const PressureOrdinate& o : g.earthPressure)
    earthWidth = std::max(earthWidth, o.pressure * drawing.pressureScale);

  // Dimensions as the window's boxes give them: the footing's width and
  // halves a centimetre up, its thickness to the nearest.
  const double below = -drawing.baseDiagramTop + baseDepth + dimensionGap;
  drawing.dimensions.push_back({{0, 0}, {toe, 0}, -below, CmText(LengthCm(toe), f)});
  drawing.dimensions.push_back({{toe, 0}, {toe + t, 0}, -below, CmText(ThicknessCm(t), f)});
  drawing.dimensions.push_back({{toe + t, 0}, {B, 0}, -below, CmText(LengthCm(heel), f)});
  drawing.dimensions.push_back({{0, 0}, {B, 0}, -(below + dimensionGap), CmText(LengthCm(B), f)});
  drawing.dimensions.push_back({{0, 0}, {0, t}, -dimensionGap, CmText(ThicknessCm(t), f)});
  const std::string metre(wall_text::kMetreSuffix);
  if (Finite(drawing.groundLevel)) {
    drawing.dimensions.push_back({{0, 0},
                                  {0, drawing.groundLevel},
                                  -2 * dimensionGap,
                                  "Df = " + SingleText(r.inputs.Df, f) + " m"});
    drawing.dimensions.push_back({{0, drawing.groundLevel},
                                  {0, Htot},
                                  -2 * dimensionGap,
                                  "H = " + SingleText(r.inputs.H, f) + " m"});
  }
  drawing.dimensions.push_back(
      {{0, 0}, {0, Htot}, -3 * dimensionGap, "Htot = " + FigureText(Htot, f) + " m"});
  drawing.dimensions.push_back({{toe, Htot},
                                {toe + kStemTop, Htot},
                                dimensionGap,
                                CmText(std::round(kStemTop * kCmPerM), f)});
  if (keyDepth > 0) {
    drawing.dimensions.push_back(
        {{toe + keyWidth, 0}, {toe + keyWidth, -keyDepth}, labelGap, CmText(r.sliding.hKey, f)});
  }

  // The pressures' figures at the diagrams' ends.
  for (const PressureOrdinate& o : g.earthPressure) {
    if (o.pressure == 0) continue;
    const WallPoint end{B + o.pressure * drawing.pressureScale, o.at};
    drawing.labels.push_back(
        {end, {end.x + labelGap, o.at}, LabelAnchor::Start, Pressure(o.pressure, f), false, true});
  }
  for (std::size_t i = 0; i < g.basePressure.size(); ++i) {
    const PressureOrdinate& o = g.basePressure[i];
    drawing.labels.push_back(
        BasePressureLabel(drawing, o.at, o.pressure, i == 0, labelGap, Pressure(o.pressure, f)));
  }
  if (drawing.surcharge > 0) {
    const double middle = (toe + kStemTop + B) / 2;
    drawing.labels.push_back({{middle, Htot},
                              {middle, Htot + 2.5 * labelGap},
                              LabelAnchor::Centre,
                              "q = " + FigureText(drawing.surcharge, f) + " t/m2",
                              false,
                              false});
  }

  // The steel areas at their bars, 6.5 cm inside the faces, as the window's
  // boxes show them.
  const double cover = kCover / kCmPerM;
  for (int i = 0; i < 3; ++i) {
    const SectionFigures& section = r.sections[static_cast<int>(SectionId::StemHalf) + i];
    if (section.flexure.verdict != SectionVerdict::Passes) break;
    const double y = Htot - kStemSectionFactors[i] * (Htot - t);
    const double bar = BackFaceAt(toe, t, Htot, y) - cover;
    const double textY = i == 2 ? y + labelGap : y;
    drawing.labels.push_back({{bar, y},
                              {BackFaceAt(toe, t, Htot, textY) + labelGap, textY},
                              LabelAnchor::Start,
                              AreaText(section.flexure.As, f),
                              true,
                              false});
  }
  const SectionFigures& heelSection = r.sections[static_cast<int>(SectionId::Heel)];
  if (heelSection.flexure.verdict == SectionVerdict::Passes) {
    drawing.labels.push_back({{B - cover, t - cover},
                              {B + earthWidth + labelGap, t / 2},
                              LabelAnchor::Start,
                              AreaText(heelSection.flexure.As, f),
                              true,
                              false});
  }
  const SectionFigures& toeSection = r.sections[static_cast<int>(SectionId::Toe)];
  if (toeSection.flexure.verdict == SectionVerdict::Passes) {
    drawing.labels.push_back({{cover, cover},
                              {-labelGap, drawing.baseDiagramTop - labelGap},
                              LabelAnchor::End,
                              AreaText(toeSection.flexure.As, f),
                              true,
                              false});
  }
  if (Finite(r.stem.AsT)) {
    // Two thirds at the front face, one third at the back.
    const double y = Htot - (Htot - t) / 4;
    drawing.labels.push_back({{toe + cover, y},
                              {toe - labelGap, y},
                              LabelAnchor::End,
                              AreaText(FrontHorizontalSteel(r.stem), f),
                              true,
                              false});
    drawing.labels.push_back({{BackFaceAt(toe, t, Htot, y) - cover, y},
                              {BackFaceAt(toe, t, Htot, y) + labelGap, y},
                              LabelAnchor::Start,
                              AreaText(BackHorizontalSteel(r.stem), f),
                              true,
                              false});
  }
  return drawing;
}
