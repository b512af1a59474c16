#pragma once

#include <QRectF>

class QPainter;
struct Drawing;
struct TwipRect;

// A box of the layout in pixels (a twip figure over 15).
QRectF PixelRect(const TwipRect& box);

// Paints a drawing in pixel coordinates (a twip figure over 15): shapes,
// then lines, then the shapes that lie over the lines. With an `area`
// (pixels), only what reaches into it: a control repainted over the drawing
// (a button pressed, a box typed in) repaints the few shapes under it
// rather than the whole section of the wall.
void PaintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& area = QRectF());
