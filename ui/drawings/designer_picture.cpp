#include "ui/drawings/designer_picture.h"

#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <algorithm>

#include "ui/drawings/drawing.h"
#include "ui/drawings/drawing_painter.h"
#include "ui/drawings/wall_drawing.h"

QPixmap DesignerPicture(const QSize& size, qreal devicePixelRatio) {
  // The section's panel is the drawing's first shape; it frames the picture.
  const TwipRect& panel = kWallDrawing.shapes[0].box;
  const qreal scale = std::min(size.width() / qreal(TwipsToPixels(panel.width)),
                               size.height() / qreal(TwipsToPixels(panel.height)));
  QPixmap picture(size * devicePixelRatio);
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  painter.translate(-TwipsToPixels(panel.left), -TwipsToPixels(panel.top));
  PaintDrawing(painter, kWallDrawing);
  return picture;
}
