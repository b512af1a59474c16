#pragma once

#include <QWidget>

#include "practice_check/scale_drawing.h"

// The wall drawn to scale in a window: the report's painter on the
// widget's whole area, in the widget's font. Shows what it was last given.
class ScaleDrawingView : public QWidget {
 public:
  explicit ScaleDrawingView(QWidget* parent = nullptr);

  void SetDrawing(ScaleDrawing drawing);
  const ScaleDrawing& Drawing() const { return drawing_; }

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ScaleDrawing drawing_;
};
