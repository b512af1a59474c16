#include "section_views/section_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "detailing/section_drawing.h"

namespace {

const QColor kConcreteFill(0xE6, 0xE6, 0xE6);
const QColor kConcreteLine(0x20, 0x20, 0x20);
const QColor kRebar(0xB0, 0x00, 0x00);
const QColor kDimension(0x30, 0x50, 0x70);
const QColor kText(0x10, 0x10, 0x10);
const QColor kSoil(0x6B, 0x8E, 0x23);

// Pens in pixels of a 96 dpi screen, whatever the wall's size and the device.
constexpr double kOutlinePen = 1.2;
constexpr double kBarPen = 1.4;
constexpr double kThinPen = 0.5;
constexpr double kScreenDpi = 96;

QColor ColourOf(DrawingLayer layer) {
  switch (layer) {
    case DrawingLayer::Concrete:
      return kConcreteLine;
    case DrawingLayer::Rebar:
      return kRebar;
    case DrawingLayer::Dimensions:
      return kDimension;
    case DrawingLayer::Text:
      return kText;
    case DrawingLayer::Soil:
      return kSoil;
  }
  return kText;
}

double PenOf(DrawingLayer layer) {
  switch (layer) {
    case DrawingLayer::Concrete:
      return kOutlinePen;
    case DrawingLayer::Rebar:
      return kBarPen;
    default:
      return kThinPen;
  }
}

}  // namespace

double SectionScale(const QSizeF& target, const SectionDrawing& drawing) {
  const double width = drawing.high.x - drawing.low.x;
  const double height = drawing.high.y - drawing.low.y;
  if (!(width > 0 && height > 0)) return 0;
  return std::min(target.width() / width, target.height() / height);
}

double LeastTextHeight(const SectionDrawing& drawing) {
  double least = 0;
  for (const DrawnText& text : drawing.texts)
    if (least == 0 || text.height < least) least = text.height;
  return least;
}

void PaintSection(QPainter& painter, const QRectF& target, const SectionDrawing& drawing,
                  double leastLetters) {
  painter.save();
  // A CAD drawing's texts ("S1 Ø14@20", "-1.20"): left to right whatever
  // the painter began with (a right-to-left application turns "-1.20" into
  // "1.20-").
  painter.setLayoutDirection(Qt::LeftToRight);
  painter.fillRect(target, Qt::white);
  const double width = drawing.high.x - drawing.low.x;
  const double height = drawing.high.y - drawing.low.y;
  if (!(width > 0 && height > 0)) {
    painter.restore();
    return;
  }
  const double scale = SectionScale(target.size(), drawing);
  const QPointF origin(target.center().x() - (drawing.low.x + width / 2) * scale,
                       target.center().y() + (drawing.low.y + height / 2) * scale);
  const auto map = [&](const SectionPoint& p) {
    return QPointF(origin.x() + p.x * scale, origin.y() - p.y * scale);
  };
  painter.setRenderHint(QPainter::Antialiasing);
  // A device's pixels to a screen's: a 600 dpi PDF draws its lines as a window does.
  const double unit =
      painter.device() != nullptr ? painter.device()->logicalDpiX() / kScreenDpi : 1.0;
  for (const DrawnPolyline& line : drawing.polylines) {
    QPolygonF polygon;
    for (const SectionPoint& p : line.points) polygon << map(p);
    painter.setPen(QPen(ColourOf(line.layer), PenOf(line.layer) * unit));
    if (line.closed) {
      painter.setBrush(line.layer == DrawingLayer::Concrete ? QBrush(kConcreteFill) : Qt::NoBrush);
      painter.drawPolygon(polygon);
    } else {
      painter.setBrush(Qt::NoBrush);
      painter.drawPolyline(polygon);
    }
  }
  for (const DrawnCircle& circle : drawing.circles) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColourOf(circle.layer));
    // A bar seen end-on keeps a dot the eye finds, however small the scale.
    const double r = std::max(circle.radius * scale, kBarPen * unit);
    painter.drawEllipse(map(circle.centre), r, r);
  }
  QFont font = painter.font();
  for (const DrawnText& text : drawing.texts) {
    font.setPixelSize(std::max(1, static_cast<int>(std::max(leastLetters, text.height * scale))));
    painter.setFont(font);
    painter.setPen(ColourOf(text.layer));
    const QString words = QString::fromStdString(text.text);
    const QFontMetricsF metrics(font, painter.device());
    const double advance = metrics.horizontalAdvance(words);
    QPointF at = map(text.at);
    if (text.align == TextAlign::Centre) at.rx() -= advance / 2;
    if (text.align == TextAlign::Right) at.rx() -= advance;
    // A mask under the letters, as a CAD drawing's: a leader or a line that
    // passes behind a figure ("3900") leaves it readable.
    painter.fillRect(QRectF(at.x(), at.y() - metrics.ascent(), advance, metrics.height()),
                     Qt::white);
    painter.drawText(at, words);
  }
  painter.restore();
}
