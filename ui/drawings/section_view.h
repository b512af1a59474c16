#pragma once

#include <QWidget>

#include "detailing/section_drawing.h"

// The detailed section in a window: the exports' painter on the widget's
// whole area. Shows what it was last given, its texts never smaller
// than the window's small text.
class SectionView : public QWidget {
 public:
  explicit SectionView(QWidget* parent = nullptr);

  void SetDrawing(SectionDrawing drawing);
  const SectionDrawing& Drawing() const { return drawing_; }
  // The smallest text's height as painted now, the least it may be (the
  // window's small text) and the drawing's own at the view's scale: pixels.
  double LeastTextOnScreen() const;
  double LeastLetters() const;
  double DrawnTextOnScreen() const;
  // The most the painted letters outgrow the drawing's own heights.
  double TextGrowth() const;

  QSize sizeHint() const override { return {480, 480}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SectionDrawing drawing_;
};
