#include "ui/drawings/scale_drawing_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <utility>

#include "practice_check/scale_drawing.h"
#include "ui/drawings/label_placement.h"

namespace {

const QColor kConcrete(0xD9, 0xD9, 0xD9);
const QColor kBackfill(0xF3, 0xE9, 0xD2);
const QColor kDiagramFill(0xD6, 0xE6, 0xF5);
const QColor kDiagramLine(0x1F, 0x4E, 0x79);
const QColor kSteel(0xB0, 0x00, 0x00);
const QColor kDimension(0x30, 0x30, 0x30);
const QColor kWaterFill(0xBF, 0xDF, 0xFF);
const QColor kWaterLine(0x00, 0x5A, 0xB5);
const QColor kIncrementLine(0xC0, 0x50, 0x00);

// Pens, in the target's units over the drawing's scale: the lines keep
// their weight whatever the size of the wall.
constexpr double kOutlinePen = 1.2;
constexpr double kThinPen = 0.6;
// The ground's hatching strokes stand at least this many thin pens apart:
// closer, the eye sees a grey band anyway.
constexpr double kLeastHatchPens = 4;
// A dimension line's ticks reach this share of the text's height past its ends.
constexpr double kTickShare = 0.25;
// A label moved off a text already written (the earth's figure at the heel's
// foot over the soil pressure under the heel, with a surcharge) stands at
// least this share of the text's height clear of it, so that the two read
// as two figures.
constexpr double kLabelClearanceShare = 0.15;
// A leader shorter than this, in the target's units, is none.
constexpr double kLeastLeader = 0.5;

// The backfill and the ground reach this share of the wall's height beyond
// the wall.
constexpr double kSoilReach = 0.25;

// Metres of the wall to a point of the target: x to the right, y up.
class Mapping {
 public:
  Mapping(double scale, QPointF origin) : scale_(scale), origin_(origin) {}
  QPointF operator()(const WallPoint& p) const {
    return {origin_.x() + p.x * scale_, origin_.y() - p.y * scale_};
  }
  QPointF operator()(double x, double y) const { return (*this)(WallPoint{x, y}); }
  double scale() const { return scale_; }

 private:
  double scale_;
  QPointF origin_;
};

QPolygonF Polygon(const std::vector<WallPoint>& points, const Mapping& map) {
  QPolygonF polygon;
  for (const WallPoint& p : points) polygon << map(p);
  return polygon;
}

// The extent of the wall, the soil and the diagrams, m.
struct Extent {
  double left, right, bottom, top;
};

Extent WallExtent(const ScaleDrawing& d) {
  const CheckDrawing& g = d.geometry;
  Extent e{0, 0, 0, 0};
  const auto take = [&e](double x, double y) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.bottom = std::min(e.bottom, y);
    e.top = std::max(e.top, y);
  };
  for (const auto* part : {&g.footing, &g.stem, &g.key, &g.backfill}) {
    for (const WallPoint& p : *part) take(p.x, p.y);
  }
  const double B = g.footing[1].x;
  for (const PressureOrdinate& o : g.earthPressure) take(B + o.pressure * d.pressureScale, o.at);
  take(B + LateralReach(g) * d.pressureScale, 0);
  for (const PressureOrdinate& o : g.seismicIncrement) take(B + o.pressure * d.pressureScale, o.at);
  for (const PressureOrdinate& o : g.basePressure)
    take(o.at, d.baseDiagramTop - o.pressure * d.pressureScale);
  const double height = e.top - e.bottom;
  take(-kSoilReach * height * 0.5, e.bottom);
  for (const DimensionRow& row : d.dimensions) {
    const bool vertical = row.from.x == row.to.x;
    if (vertical) {
      take(row.from.x + row.offset, row.from.y);
      take(row.to.x + row.offset, row.to.y);
    } else {
      take(row.from.x, row.from.y + row.offset);
      take(row.to.x, row.to.y + row.offset);
    }
  }
  for (const LabelRow& row : d.labels) take(row.text.x, row.text.y);
  return e;
}

// A label's text box in the target around its anchor point.
QRectF TextBox(const QFontMetricsF& metrics, const QString& text, QPointF anchor,
               LabelAnchor kind) {
  const double width = metrics.horizontalAdvance(text) + 2;
  const double height = metrics.height();
  double left = anchor.x();
  if (kind == LabelAnchor::End) left -= width;
  if (kind == LabelAnchor::Centre) left -= width / 2;
  return {left, anchor.y() - height / 2, width, height};
}

}  // namespace

QRectF DimensionFigureBox(const QFontMetricsF& metrics, const QString& text, QPointF a, QPointF b,
                          double offset) {
  const double width = metrics.horizontalAdvance(text) + 2;
  const double height = metrics.height();
  const QPointF middle = (a + b) / 2;
  if (std::fabs(a.x() - b.x()) < 1e-9) {
    const double left = offset > 0 ? middle.x() : middle.x() - height;
    // A figure longer than its line (a frost depth less than the footing's
    // thickness) stands outside it, past its upper end and clear of its
    // tick, as a drawing writes a figure that does not fit between its
    // extension lines: below the footing stand the toe's steel and pressure.
    if (width > std::fabs(a.y() - b.y())) {
      return {left, std::min(a.y(), b.y()) - kTickShare * height - width, height, width};
    }
    return {left, middle.y() - width / 2, height, width};
  }
  return {middle.x() - width / 2, middle.y() - height, width, height};
}

namespace {

// The ends of a row's dimension line, `offset` away from what it measures.
std::pair<WallPoint, WallPoint> DimensionLineEnds(const DimensionRow& row) {
  if (row.from.x == row.to.x)
    return {{row.from.x + row.offset, row.from.y}, {row.to.x + row.offset, row.to.y}};
  return {{row.from.x, row.from.y + row.offset}, {row.to.x, row.to.y + row.offset}};
}

// The boxes of the dimensions' figures in the target, in the rows' order:
// each at its line, or, where it would stand over a figure before it (a
// short part of the footing between two longer ones, the wall drawn small
// beside a strip load's long name), moved off it, a leader back to its
// line.
std::vector<QRectF> DimensionBoxes(const ScaleDrawing& d, const Mapping& map,
                                   const QFontMetricsF& metrics) {
  std::vector<WantedLabel> wanted;
  for (const DimensionRow& row : d.dimensions) {
    const auto [a, b] = DimensionLineEnds(row);
    // A horizontal line's figure stands above it, and moves only further up.
    const bool vertical = row.from.x == row.to.x;
    wanted.push_back(
        {DimensionFigureBox(metrics, QString::fromStdString(row.text), map(a), map(b), row.offset),
         vertical ? LabelShift::Either : LabelShift::Up});
  }
  return PlaceLabels({}, wanted, kLabelClearanceShare * metrics.height());
}

// The boxes of the labels' texts in the target, in the rows' order: each
// where its row puts it, or moved along its leader clear of the dimensions'
// figures and of the labels before it, away from what it names.
std::vector<QRectF> LabelBoxes(const ScaleDrawing& d, const Mapping& map,
                               const QFontMetricsF& metrics) {
  std::vector<WantedLabel> wanted;
  for (const LabelRow& row : d.labels) {
    const LabelShift shift = row.text.y > row.at.y   ? LabelShift::Up
                             : row.text.y < row.at.y ? LabelShift::Down
                                                     : LabelShift::Either;
    wanted.push_back(
        {TextBox(metrics, QString::fromStdString(row.words), map(row.text), row.anchor), shift});
  }
  return PlaceLabels(DimensionBoxes(d, map, metrics), wanted,
                     kLabelClearanceShare * metrics.height());
}

// Everything the drawing paints, text included, at `scale` (target units
// per metre) with the wall's top left corner at the origin.
QRectF Bounds(const ScaleDrawing& d, const Extent& e, double scale, const QFontMetricsF& metrics) {
  const Mapping map(scale, {-e.left * scale, e.top * scale});
  QRectF all(map(e.left, e.top), map(e.right, e.bottom));
  for (const QRectF& box : LabelBoxes(d, map, metrics)) all = all.united(box);
  for (const QRectF& box : DimensionBoxes(d, map, metrics)) all = all.united(box);
  return all;
}

// The scale at which everything fits `size`; the text keeps its size as the
// wall is scaled, so the room it takes is shared out again a few times.
// A zero height fits the width alone.
double FitScale(const ScaleDrawing& d, const Extent& e, const QSizeF& size,
                const QFontMetricsF& metrics) {
  const bool widthOnly = size.height() <= 0;
  double scale = size.width() / (e.right - e.left);
  if (!widthOnly) scale = std::min(scale, size.height() / (e.top - e.bottom));
  for (int pass = 0; pass < 6; ++pass) {
    const QRectF all = Bounds(d, e, scale, metrics);
    double grow = size.width() / all.width();
    if (!widthOnly) grow = std::min(grow, size.height() / all.height());
    if (std::fabs(grow - 1) < 1e-3) break;
    scale *= grow;
  }
  return scale;
}

Mapping Fit(const QRectF& target, const ScaleDrawing& d, const QFontMetricsF& metrics) {
  const Extent e = WallExtent(d);
  const double scale = FitScale(d, e, target.size(), metrics);
  const QRectF all = Bounds(d, e, scale, metrics);
  return Mapping(scale, QPointF(-e.left * scale, e.top * scale) + target.center() - all.center());
}

void PaintSoil(QPainter& painter, const ScaleDrawing& d, const Mapping& map, double pen) {
  const CheckDrawing& g = d.geometry;
  const double B = g.footing[1].x;
  const double t = g.footing[2].y;
  const double Htot = g.backfill.front().y;
  const double reach = kSoilReach * Htot;
  // The backfill: from the stem's back face to a little beyond the heel.
  QPolygonF backfill;
  backfill << map(g.stem[1]) << map(g.stem[2]) << map(B, Htot) << map(B, t);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBackfill);
  painter.drawPolygon(backfill);
  painter.setPen(QPen(Qt::black, pen));
  painter.drawPolyline(Polygon(g.backfill, map));
  // The ground in front, at the frost depth above the underside.
  if (std::isfinite(d.groundLevel)) {
    const double toe = g.stem[0].x;
    const QPointF from = map(-reach * 0.5, d.groundLevel);
    const QPointF to = map(toe, d.groundLevel);
    painter.drawLine(from, to);
    // Short hatching under the ground line.
    painter.setPen(QPen(Qt::black, pen * 0.6));
    // 12 cm of ground a stroke, but never closer than a few pens: on a wall
    // of a slipped unit (1e9 m) the step in metres fell below a pixel and
    // the strokes ran into the billions, hanging the window and the report.
    const double step = std::max(0.12 * map.scale(), kLeastHatchPens * pen);
    for (double x = from.x(); x < to.x() - step * 0.5; x += step) {
      painter.drawLine(QPointF(x + step * 0.5, from.y()), QPointF(x, from.y() + step * 0.7));
    }
  }
}

// A diagram of pressures standing on the vertical plane x = B: from the
// plane out to each ordinate and back.
QPolygonF DiagramOnBack(const std::vector<PressureOrdinate>& ordinates, double B,
                        const Mapping& map, double pressureScale) {
  QPolygonF diagram;
  diagram << map(B, ordinates.front().at);
  for (const PressureOrdinate& o : ordinates) diagram << map(B + o.pressure * pressureScale, o.at);
  diagram << map(B, ordinates.back().at);
  return diagram;
}

void PaintDiagrams(QPainter& painter, const ScaleDrawing& d, const Mapping& map, double pen) {
  const CheckDrawing& g = d.geometry;
  const double B = g.footing[1].x;
  painter.setPen(QPen(kDiagramLine, pen));
  painter.setBrush(kDiagramFill);
  if (!g.earthPressure.empty()) {
    painter.drawPolygon(DiagramOnBack(g.earthPressure, B, map, d.pressureScale));
  }
  // The water's own pressure stacked on the earth's, from its level down.
  if (!g.waterPressure.empty()) {
    QPolygonF water;
    for (const PressureOrdinate& o : g.waterPressure)
      water << map(B + PressureAt(g.earthPressure, o.at) * d.pressureScale, o.at);
    for (auto o = g.waterPressure.rbegin(); o != g.waterPressure.rend(); ++o) {
      water << map(B + (PressureAt(g.earthPressure, o->at) + o->pressure) * d.pressureScale, o->at);
    }
    painter.setPen(QPen(kWaterLine, pen));
    painter.setBrush(kWaterFill);
    painter.drawPolygon(water);
  }
  // The earthquake's increment over the same plane, outlined and dashed so
  // that the static diagram stays readable under it.
  if (!g.seismicIncrement.empty()) {
    const QPolygonF increment = DiagramOnBack(g.seismicIncrement, B, map, d.pressureScale);
    painter.setPen(QPen(kIncrementLine, pen * 1.5, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(increment);
  }
  painter.setPen(QPen(kDiagramLine, pen));
  painter.setBrush(kDiagramFill);
  if (!g.basePressure.empty()) {
    QPolygonF base;
    base << map(g.basePressure.front().at, d.baseDiagramTop);
    for (const PressureOrdinate& o : g.basePressure)
      base << map(o.at, d.baseDiagramTop - o.pressure * d.pressureScale);
    base << map(g.basePressure.back().at, d.baseDiagramTop);
    painter.drawPolygon(base);
  }
}

void PaintConcrete(QPainter& painter, const ScaleDrawing& d, const Mapping& map, double pen) {
  const CheckDrawing& g = d.geometry;
  painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(kConcrete);
  for (const auto* part : {&g.footing, &g.stem, &g.key}) {
    if (!part->empty()) painter.drawPolygon(Polygon(*part, map));
  }
}

// The water's level: a dashed line across the backfill from the stem's back
// face (or from the heel end when the water stands within the footing) to
// beyond the diagrams, and the water table's triangle on it.
void PaintWaterLevel(QPainter& painter, const ScaleDrawing& d, const Mapping& map, double pen) {
  const CheckDrawing& g = d.geometry;
  if (!std::isfinite(g.waterLevel) || g.stem.size() < 3) return;
  const double B = g.footing[1].x;
  const double t = g.footing[2].y;
  const double y = g.waterLevel;
  const WallPoint base = g.stem[1], top = g.stem[2];  // the stem's back face
  const double from = y > t ? base.x + (top.x - base.x) * (y - base.y) / (top.y - base.y) : B;
  const double to = B + LateralReach(g) * d.pressureScale;
  painter.setPen(QPen(kWaterLine, pen * 1.5, Qt::DashLine));
  painter.drawLine(map(from, y), map(to, y));
  const double side = 0.12 * map.scale();
  const QPointF tip = map(from + (B - from) / 4, y);  // clear of the level's name at the heel end
  QPolygonF triangle;
  triangle << tip << tip + QPointF(-side * 0.6, -side) << tip + QPointF(side * 0.6, -side);
  painter.setPen(QPen(kWaterLine, pen));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(triangle);
}

// Arrows down on the backfill: the surcharge.
void PaintSurcharge(QPainter& painter, const ScaleDrawing& d, const Mapping& map, double pen) {
  if (!(d.surcharge > 0) || d.geometry.backfill.size() < 2) return;
  const WallPoint from = d.geometry.backfill.front();
  const WallPoint to = d.geometry.backfill.back();
  const double arrow = 0.045 * from.y;  // m of the wall: a share of its height
  painter.setPen(QPen(Qt::black, pen * 0.8));
  const int count = std::max(3, static_cast<int>((to.x - from.x) / (1.4 * arrow)));
  for (int i = 0; i <= count; ++i) {
    const double x = from.x + (to.x - from.x) * i / count;
    const double y = from.y + (to.y - from.y) * i / count;
    const QPointF tip = map(x, y);
    const QPointF tail = map(x, y + arrow);
    painter.drawLine(tail, tip);
    const double head = arrow * 0.3 * map.scale();
    painter.drawLine(tip, tip + QPointF(-head * 0.4, -head));
    painter.drawLine(tip, tip + QPointF(head * 0.4, -head));
  }
  painter.drawLine(map(from.x, from.y + arrow), map(to.x, to.y + arrow));
}

void PaintDimensions(QPainter& painter, const ScaleDrawing& d, const Mapping& map, double pen,
                     const QFontMetricsF& metrics) {
  const std::vector<QRectF> boxes = DimensionBoxes(d, map, metrics);
  for (std::size_t i = 0; i < d.dimensions.size(); ++i) {
    const DimensionRow& row = d.dimensions[i];
    const bool vertical = row.from.x == row.to.x;
    const auto [a, b] = DimensionLineEnds(row);
    painter.setPen(QPen(kDimension, pen * 0.6));
    // Extension lines from the wall to the dimension line.
    painter.drawLine(map(row.from), map(a));
    painter.drawLine(map(row.to), map(b));
    painter.setPen(QPen(kDimension, pen));
    painter.drawLine(map(a), map(b));
    // Ticks at 45 degrees at both ends.
    const double tick = metrics.height() * kTickShare;
    for (const QPointF end : {map(a), map(b)}) {
      painter.drawLine(end + QPointF(-tick, tick), end + QPointF(tick, -tick));
    }
    const QString text = QString::fromStdString(row.text);
    const QRectF& box = boxes[i];
    // A figure moved off another: a leader from its line's middle to the
    // figure's nearest side.
    if (box != DimensionFigureBox(metrics, text, map(a), map(b), row.offset)) {
      const QPointF middle = (map(a) + map(b)) / 2;
      const QPointF near(std::clamp(middle.x(), box.left(), box.right()),
                         std::clamp(middle.y(), box.top(), box.bottom()));
      painter.setPen(QPen(kDimension, pen * 0.6));
      painter.drawLine(middle, near);
    }
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(Qt::LeftToRight);
    painter.setPen(Qt::black);
    if (vertical) {
      painter.save();
      painter.translate(box.center());
      painter.rotate(-90);
      painter.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()), text,
                       option);
      painter.restore();
    } else {
      painter.drawText(box, text, option);
    }
  }
}

void PaintLabels(QPainter& painter, const ScaleDrawing& d, const Mapping& map, double pen,
                 const QFontMetricsF& metrics) {
  const std::vector<QRectF> boxes = LabelBoxes(d, map, metrics);
  for (std::size_t i = 0; i < d.labels.size(); ++i) {
    const LabelRow& row = d.labels[i];
    const QString text = QString::fromStdString(row.words);
    const QPointF at = map(row.at);
    const QColor colour = row.pressure ? kDiagramLine : (row.steel ? kSteel : Qt::black);
    const QRectF& box = boxes[i];
    // The leader ends at the text's near side, where the text stands (moved
    // off another, the leader follows it).
    const QPointF end(row.anchor == LabelAnchor::End     ? box.right()
                      : row.anchor == LabelAnchor::Start ? box.left()
                                                         : box.center().x(),
                      row.anchor == LabelAnchor::Centre ? box.bottom() : box.center().y());
    // A label written at its point has none, unless moved off it.
    if (QLineF(at, end).length() > kLeastLeader) {
      painter.setPen(QPen(colour, pen * 0.6));
      painter.drawLine(at, end);
    }
    if (row.steel) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(kSteel);
      const double r = metrics.height() * 0.15;
      painter.drawEllipse(at, r, r);
    }
    painter.setPen(colour);
    QTextOption option(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(box, text, option);
  }
}

}  // namespace

void PaintScaleDrawing(QPainter& painter, const QRectF& target, const ScaleDrawing& drawing,
                       const QFont& font) {
  painter.save();
  painter.fillRect(target, Qt::white);
  if (!drawing.HasWall()) {
    painter.restore();
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  const Mapping map = Fit(target, drawing, metrics);
  // Pens a fraction of the text's height: as heavy on paper as on screen.
  const double unit = metrics.height() / 12;
  PaintSoil(painter, drawing, map, kThinPen * unit);
  PaintDiagrams(painter, drawing, map, kThinPen * unit);
  PaintConcrete(painter, drawing, map, kOutlinePen * unit);
  PaintWaterLevel(painter, drawing, map, kThinPen * unit);
  PaintSurcharge(painter, drawing, map, kThinPen * unit);
  PaintDimensions(painter, drawing, map, kThinPen * unit, metrics);
  PaintLabels(painter, drawing, map, kThinPen * unit, metrics);
  painter.restore();
}

std::vector<QRectF> ScaleDrawingTextBoxes(const QRectF& target, const ScaleDrawing& drawing,
                                          const QFontMetricsF& metrics) {
  std::vector<QRectF> boxes;
  if (!drawing.HasWall()) return boxes;
  const Mapping map = Fit(target, drawing, metrics);
  boxes = DimensionBoxes(drawing, map, metrics);
  for (const QRectF& box : LabelBoxes(drawing, map, metrics)) boxes.push_back(box);
  return boxes;
}

double ScaleDrawingHeightForWidth(QPainter& painter, double width, const ScaleDrawing& drawing,
                                  const QFont& font) {
  if (!drawing.HasWall()) return 0;
  const QFontMetricsF metrics(font, painter.device());
  const Extent e = WallExtent(drawing);
  const double scale = FitScale(drawing, e, QSizeF(width, 0), metrics);
  return Bounds(drawing, e, scale, metrics).height();
}
