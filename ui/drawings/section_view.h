#pragma once

#include <QWidget>

#include "detailing/section_drawing.h"

// The detailed section in a window: the exports' painter on the widget's
// whole area. Shows what it was last given.
class SectionView : public QWidget {
 public:
  explicit SectionView(QWidget* parent = nullptr);

  void SetDrawing(SectionDrawing drawing);
  const SectionDrawing& Drawing() const { return drawing_; }

  QSize sizeHint() const override { return {480, 480}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SectionDrawing drawing_;
};
