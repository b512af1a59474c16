#pragma once

#include <QRectF>

class QFont;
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
