#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QFont;
class QFontMetricsF;
class QPainter;
struct ScaleDrawing;

// The wall drawn to scale on white, for the report and the details window
// alike: the backfill and the ground in front, the pressure diagrams, the
// concrete, the surcharge when there is one, then the dimension lines and
// the labels of its rows. Lengths in x and y at one scale, the whole fitted
// into `target` and centred there; `font` for the figures, its size in the
// points of the painter's device. A drawing without a wall paints the white
// only. Vector graphics throughout.
void PaintScaleDrawing(QPainter& painter, const QRectF& target, const ScaleDrawing& drawing,
                       const QFont& font);

// The drawing's height for a width, its figures in `font` on the painter's
// device `painter`: the proportions a target should have to be filled.
double ScaleDrawingHeightForWidth(QPainter& painter, double width, const ScaleDrawing& drawing,
                                  const QFont& font);

// The boxes of every text the drawing paints in `target`, in the painter's
// units, `metrics` those of its font on its device: the dimensions'
// figures, then the labels'. Empty without a wall.
std::vector<QRectF> ScaleDrawingTextBoxes(const QRectF& target, const ScaleDrawing& drawing,
                                          const QFontMetricsF& metrics);

// Where a dimension line's figure stands, in the painter's units: centred on
// the line drawn from `a` to `b`; a horizontal line's above it; a vertical
// line's on the side it stands off to from what it measures (`offset`, the
// row's, in metres), turned to read from below. A key's depth, measured on
// its back face, then reads beside the line and clear of the key's face and
// of the width figure under the key, not squeezed between them. A vertical
// figure longer than its line (a frost depth less than the footing's
// thickness) stands past the line's upper end instead.
QRectF DimensionFigureBox(const QFontMetricsF& metrics, const QString& text, QPointF a, QPointF b,
                          double offset);
