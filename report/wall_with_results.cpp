#include "report/wall_with_results.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

#include "design/boxes.h"
#include "design/persian_spelling.h"
#include "ui/controls/colour.h"
#include "ui/controls/text_box.h"
#include "ui/desktop/ui_fonts.h"
#include "ui/drawings/drawing_painter.h"
#include "ui/drawings/wall_drawing.h"
#include "ui/main_window/control_factory.h"
#include "ui/main_window/main_window_layout.h"

namespace {

// The part of the window the drawing covers, in its pixels.
QRectF DrawingBounds() {
  QRectF bounds;
  for (std::size_t i = 0; i < kWallDrawing.shapeCount; ++i) {
    bounds = bounds.united(PixelRect(kWallDrawing.shapes[i].box));
  }
  for (std::size_t i = 0; i < kWallDrawing.lineCount; ++i) {
    const DrawnLine& line = kWallDrawing.lines[i];
    bounds = bounds.united(QRectF(QPointF(TwipsToPixels(line.x1), TwipsToPixels(line.y1)),
                                  QPointF(TwipsToPixels(line.x2), TwipsToPixels(line.y2)))
                               .normalized());
  }
  return bounds;
}

// One box of the drawing: its background, then its text in the box's font,
// smaller (down to the smallest size of the window's boxes) where the text is wider than the box,
// as the window draws it.
void PaintBoxText(QPainter& painter, const ControlRow& row, const QString& text) {
  const QRectF box = PixelRect(row.box);
  if (row.back.kind != Colour::Kind::None) painter.fillRect(box, ResolveColour(row.back));
  if (text.isEmpty()) return;
  // The layout's points are at 96 pixels an inch; the painter's device has
  // its own resolution, and its transform scales the window's pixels.
  const double toDevicePoints = 96.0 / painter.device()->logicalDpiY();
  QFont font = MakeFont(row.font);
  double points = row.font.points;
  const double margin = 2;
  for (;;) {
    font.setPointSizeF(points * toDevicePoints);
    if (QFontMetricsF(font, painter.device()).horizontalAdvance(text) <= box.width() - margin ||
        points <= TextBox::kSmallestPoints) {
      break;
    }
    points = std::max(TextBox::kSmallestPoints, points - TextBox::kPointStep);
  }
  painter.setFont(font);
  painter.setPen(ResolveColour(row.text));
  QTextOption option(Horizontal(row.align) | Qt::AlignVCenter);
  option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  painter.drawText(box.adjusted(margin / 2, 0, -margin / 2, 0), text, option);
}

}  // namespace

double WallHeightForWidth(double width) {
  const QRectF bounds = DrawingBounds();
  return width * bounds.height() / bounds.width();
}

void PaintWallWithResults(QPainter& painter, const QRectF& target, const Boxes& texts) {
  const QRectF bounds = DrawingBounds();
  const double scale = std::min(target.width() / bounds.width(), target.height() / bounds.height());
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  painter.translate(-bounds.topLeft());
  painter.setClipRect(bounds);
  PaintDrawing(painter, kWallDrawing);
  for (const ControlRow& row : kMainWindow.controls) {
    const bool drawn = row.kind == ControlKind::ResultBox || row.kind == ControlKind::Label;
    if (!drawn || !bounds.contains(PixelRect(row.box).center())) continue;
    const std::string text =
        row.kind == ControlKind::ResultBox ? texts.Text(row.name) : PersianText(row.caption);
    PaintBoxText(painter, row, QString::fromStdString(text));
  }
  painter.restore();
}
