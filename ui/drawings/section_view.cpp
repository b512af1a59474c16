#include "ui/drawings/section_view.h"

#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "section_views/section_painter.h"

namespace {

// The window's small text (as the charts' figures), of its font's letters.
constexpr double kSmallText = 0.9;
constexpr int kLeastSide = 320;  // px, a drawing with no texts
// How far the least letters may outgrow the drawing's own heights: the
// drawing's bounds reckon 0.7 of a text's height a letter, more than the
// fonts' 0.55 to 0.64, so a text 10 % larger still lies inside them.
constexpr double kTextGrowth = 1.1;

}  // namespace

SectionView::SectionView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sectionDrawing"));
  setAccessibleName(QStringLiteral("مقطع دیوار با میلگردها"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(kLeastSide, kLeastSide);
}

double SectionView::LeastLetters() const {
  // Whole pixels: the painter sets its letters in whole pixels.
  return std::ceil(kSmallText * QFontInfo(font()).pixelSize());
}

double SectionView::DrawnTextOnScreen() const {
  return LeastTextHeight(drawing_) * SectionScale(QSizeF(size()), drawing_);
}

double SectionView::LeastTextOnScreen() const {
  return std::max(LeastLetters(), DrawnTextOnScreen());
}

double SectionView::TextGrowth() const { return kTextGrowth; }

void SectionView::SetDrawing(SectionDrawing drawing) {
  drawing_ = std::move(drawing);
  // Large enough that the smallest text, at the window's small text, is at
  // most kTextGrowth over its drawn size: the page scrolls rather than
  // crowd the letters over the lines.
  const double text = LeastTextHeight(drawing_);
  const double width = drawing_.high.x - drawing_.low.x;
  const double height = drawing_.high.y - drawing_.low.y;
  if (text > 0 && width > 0 && height > 0) {
    const double scale = LeastLetters() / (text * kTextGrowth);
    setMinimumSize(std::max(kLeastSide, static_cast<int>(std::ceil(width * scale))),
                   std::max(kLeastSide, static_cast<int>(std::ceil(height * scale))));
  } else {
    setMinimumSize(kLeastSide, kLeastSide);
  }
  updateGeometry();
  update();
}

void SectionView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSection(painter, rect(), drawing_, LeastLetters());
}
