#pragma once

#include <QWidget>

struct Drawing;

// A window's drawn elements, lying under all of its controls. It paints
// only what the drawing's tables hold and lets clicks through.
class DrawingView : public QWidget {
 public:
  // `zoom` times the drawing's own size.
  DrawingView(const Drawing& drawing, QWidget* parent, double zoom = 1);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Drawing& drawing_;
  double zoom_;
};
