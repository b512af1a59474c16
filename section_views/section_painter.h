#pragma once

#include <QRectF>

class QPainter;
struct SectionDrawing;

// The detailed section painted on white: the concrete grey, the soil, the
// bars red (dots for the bars seen end-on), the dimensions and the texts,
// one scale in x and y, the whole fitted into `target` and centred there.
// The window's page, the report and the SVG paint it alike. Vector
// graphics throughout; the texts in the painter's font at the drawing's
// own heights.
void PaintSection(QPainter& painter, const QRectF& target, const SectionDrawing& drawing);
