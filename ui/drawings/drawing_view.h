#pragma once

#include <QWidget>

struct Drawing;

// A window's drawn elements, lying under all of its controls. It paints
// only what the drawing's tables hold and lets clicks through.
class DrawingView : public QWidget {
 public:
  DrawingView(const Drawing& drawing, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Drawing& drawing_;
};
