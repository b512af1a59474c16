#include "ui/drawings/drawing_painter.h"

#include <QBrush>
#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>

#include "ui/drawings/drawing.h"

QRectF PixelRect(const TwipRect& box) {
  return QRectF(TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width),
                TwipsToPixels(box.height));
}

namespace {

// The outline of a shape; the border pen is centred on it, so insetting by
// half the pen keeps the border inside the shape's box.
QRectF Outline(const DrawnShape& shape) {
  QRectF box = PixelRect(shape.box);
  if (shape.kind == ShapeKind::Circle) {
    const qreal side = std::min(box.width(), box.height());
    const QPointF centre = box.center();
    box = QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
  }
  const qreal inset = shape.borderWidth / 2.0;
  return box.adjusted(inset, inset, -inset, -inset);
}

void DrawOutline(QPainter& painter, const DrawnShape& shape, const QRectF& outline) {
  switch (shape.kind) {
    case ShapeKind::Rectangle:
      painter.drawRect(outline);
      break;
    case ShapeKind::RoundedRectangle: {
      // Corners about a twentieth of the shorter side, as the panel's were.
      const qreal radius = std::min(outline.width(), outline.height()) / 20;
      painter.drawRoundedRect(outline, radius, radius);
      break;
    }
    case ShapeKind::Circle:
      painter.drawEllipse(outline);
      break;
  }
}

void PaintShape(QPainter& painter, const DrawnShape& shape) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, shape.kind != ShapeKind::Rectangle);
  const QRectF outline = Outline(shape);
  painter.setPen(Qt::NoPen);
  if (shape.fill != Fill::None) {
    painter.setBrush(ResolveColour(shape.fillColour));
    DrawOutline(painter, shape, outline);
  }
  if (shape.fill == Fill::VerticalLines) {
    painter.setBrush(QBrush(Qt::black, Qt::VerPattern));
    DrawOutline(painter, shape, outline);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ResolveColour(shape.border), shape.borderWidth));
  DrawOutline(painter, shape, outline);
  painter.restore();
}

void PaintLine(QPainter& painter, const DrawnLine& line) {
  painter.setPen(QPen(ResolveColour(line.colour), line.width, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QLineF(TwipsToPixels(line.x1), TwipsToPixels(line.y1), TwipsToPixels(line.x2),
                          TwipsToPixels(line.y2)));
}

// Whether a shape or a line can touch a pixel of `area` (all when it is
// null): its box grown by its pen and a pixel of antialiasing.
bool Reaches(const QRectF& area, const QRectF& box, int penWidth) {
  if (area.isNull()) return true;
  const qreal grow = penWidth + 1;
  return area.intersects(box.normalized().adjusted(-grow, -grow, grow, grow));
}

bool Reaches(const QRectF& area, const DrawnShape& shape) {
  return Reaches(area, PixelRect(shape.box), shape.borderWidth);
}

bool Reaches(const QRectF& area, const DrawnLine& line) {
  const QRectF box(QPointF(TwipsToPixels(line.x1), TwipsToPixels(line.y1)),
                   QPointF(TwipsToPixels(line.x2), TwipsToPixels(line.y2)));
  return Reaches(area, box, line.width);
}

}  // namespace

void PaintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& area) {
  const DrawnShape* shapesEnd = drawing.shapes + drawing.shapeCount;
  for (const DrawnShape* shape = drawing.shapes; shape != shapesEnd; ++shape) {
    if (!shape->overLines && Reaches(area, *shape)) PaintShape(painter, *shape);
  }
  for (const DrawnLine* line = drawing.lines; line != drawing.lines + drawing.lineCount; ++line) {
    if (Reaches(area, *line)) PaintLine(painter, *line);
  }
  for (const DrawnShape* shape = drawing.shapes; shape != shapesEnd; ++shape) {
    if (shape->overLines && Reaches(area, *shape)) PaintShape(painter, *shape);
  }
}
