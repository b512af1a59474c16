#pragma once

#include <QPushButton>

// A push button whose caption breaks into lines when it is wider than the
// button, as "محاسبه ميلگرد" must on its narrow, tall button. The caption
// is a left-to-right paragraph, like the labels'.
class CaptionButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
