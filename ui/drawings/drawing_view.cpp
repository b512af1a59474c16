#include "ui/drawings/drawing_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/drawings/drawing_painter.h"

DrawingView::DrawingView(const Drawing& drawing, QWidget* parent, double zoom)
    : QWidget(parent), drawing_(drawing), zoom_(zoom) {
  setObjectName("Drawing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void DrawingView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRectF area(event->rect());
  if (zoom_ == 1) {
    PaintDrawing(painter, drawing_, area);
    return;
  }
  painter.scale(zoom_, zoom_);
  // The area in the drawing's own pixels, a pixel more for the rounding.
  PaintDrawing(painter, drawing_,
               QRectF(area.topLeft() / zoom_, area.size() / zoom_).adjusted(-1, -1, 1, 1));
}
