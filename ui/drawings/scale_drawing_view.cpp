#include "ui/drawings/scale_drawing_view.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/drawings/scale_drawing_painter.h"

ScaleDrawingView::ScaleDrawingView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("scaleDrawing"));
  setAccessibleName(QStringLiteral("مقطع دیوار به مقیاس"));
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setMinimumSize(240, 240);
}

void ScaleDrawingView::SetDrawing(ScaleDrawing drawing) {
  drawing_ = std::move(drawing);
  updateGeometry();
  update();
}

QSize ScaleDrawingView::sizeHint() const { return {420, heightForWidth(420)}; }

int ScaleDrawingView::heightForWidth(int width) const {
  if (!drawing_.HasWall()) return minimumHeight();
  // A layout that aligns the view offers it its own width, not the view's
  // most: the height is that of the width the view will take.
  width = std::min(width, maximumWidth());
  QPainter measure;  // the widget's own metrics: no device needed beyond its font
  QImage probe(1, 1, QImage::Format_ARGB32);
  probe.setDevicePixelRatio(devicePixelRatioF());
  measure.begin(&probe);
  const double height = ScaleDrawingHeightForWidth(measure, width, drawing_, font());
  measure.end();
  return static_cast<int>(std::ceil(height));
}

void ScaleDrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintScaleDrawing(painter, rect(), drawing_, font());
}
