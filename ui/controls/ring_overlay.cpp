#include "ui/controls/ring_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

RingOverlay::RingOverlay(QWidget& under, const QColor& colour, int width)
    : QFocusFrame(&under), colour_(colour), width_(width) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(under.rect());
  under.installEventFilter(this);
}

bool RingOverlay::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return false;
}

void RingOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  const QRect inner = outer.adjusted(width_, width_, -width_, -width_);
  painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
  painter.fillRect(outer, colour_);
}
