#include "ui/drawings/section_view.h"

#include <QPainter>
#include <utility>

#include "section_views/section_painter.h"

SectionView::SectionView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sectionDrawing"));
  setAccessibleName(QStringLiteral("مقطع دیوار با میلگردها"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(320, 320);
}

void SectionView::SetDrawing(SectionDrawing drawing) {
  drawing_ = std::move(drawing);
  update();
}

void SectionView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSection(painter, rect(), drawing_);
}
