#pragma once

class QPainter;
struct Drawing;

// Paints a drawing in pixel coordinates (a twip figure over 15): shapes,
// then lines, then the shapes that lie over the lines.
void PaintDrawing(QPainter& painter, const Drawing& drawing);
