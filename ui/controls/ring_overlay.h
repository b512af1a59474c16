#pragma once

#include <QColor>
#include <QFocusFrame>

// A frame `width` pixels wide in `colour` along the inside of a widget's
// edge, drawn over it and keeping to its size. It takes neither the mouse
// nor the focus, so the widget under it works as before. It is a focus
// frame in Qt's sense so that screen readers do not meet it (Qt leaves
// focus frames out of a control's accessible children: the ring is only a
// mark); it follows its widget itself, as a child of it, rather than
// through QFocusFrame::setWidget, which would draw it outside the widget.
class RingOverlay : public QFocusFrame {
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
