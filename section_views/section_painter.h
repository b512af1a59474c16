#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;
struct SectionDrawing;

// The detailed section painted on white: the concrete grey, the soil, the
// bars red (dots for the bars seen end-on), the dimensions and the texts,
// one scale in x and y, the whole fitted into `target` and centred there.
// The window's page, the report and the SVG paint it alike. Vector
// graphics throughout; the texts in the painter's font at the drawing's
// own heights, or `leastLetters` pixels where those are smaller (a screen's
// least readable text; 0 paints the drawing's heights only).
void PaintSection(QPainter& painter, const QRectF& target, const SectionDrawing& drawing,
                  double leastLetters = 0);

// The drawing's scale fitted into `target`: pixels per mm of the wall, 0
// for a drawing with no extent.
double SectionScale(const QSizeF& target, const SectionDrawing& drawing);
// The least height of the drawing's texts, mm of the wall (0 with none).
double LeastTextHeight(const SectionDrawing& drawing);
