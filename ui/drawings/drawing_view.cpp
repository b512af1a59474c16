#include "ui/drawings/drawing_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/drawings/drawing_painter.h"

DrawingView::DrawingView(const Drawing& drawing, QWidget* parent)
    : QWidget(parent), drawing_(drawing) {
  setObjectName("Drawing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void DrawingView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintDrawing(painter, drawing_, QRectF(event->rect()));
}
