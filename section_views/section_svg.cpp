#include "section_views/section_svg.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "detailing/section_drawing.h"
#include "section_views/section_painter.h"

namespace {

constexpr double kScale = 50;  // 1:50
// The SVG's user units: one a tenth of a millimetre of paper.
constexpr double kUnitsPerPaperMm = 10;

}  // namespace

QByteArray SectionSvg(const SectionDrawing& drawing, const QString& title) {
  const double width = (drawing.high.x - drawing.low.x) / kScale * kUnitsPerPaperMm;
  const double height = (drawing.high.y - drawing.low.y) / kScale * kUnitsPerPaperMm;
  const QSize size(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // 254 units an inch: a unit is a tenth of a millimetre of paper.
  svg.setResolution(static_cast<int>(25.4 * kUnitsPerPaperMm));
  svg.setTitle(title);
  QPainter painter(&svg);
  PaintSection(painter, QRectF(QPointF(0, 0), QSizeF(size)), drawing);
  painter.end();
  return buffer.data();
}
