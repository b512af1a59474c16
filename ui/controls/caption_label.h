#pragma once

#include <QLabel>

// A label whose caption is laid out left to right as a paragraph, Persian
// runs inside it right to left. The captions were written that way: the
// units stand at the right end, next to their input box, and the brackets
// of "(degrees)" close only in a left-to-right paragraph. QLabel would take
// the paragraph direction from the first letter instead.
class CaptionLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
