#pragma once

#include <QColor>
#include <QWidget>

// A frame `width` pixels wide in `colour` along the inside of a widget's
// edge, drawn over it and keeping to its size. It takes neither the mouse
// nor the focus, so the widget under it works as before.
class RingOverlay : public QWidget {
 public:
  RingOverlay(QWidget& under, const QColor& colour, int width);

 protected:
  // Follows the size of the widget under it.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  int width_;
};
