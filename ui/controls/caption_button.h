#pragma once

#include <QPushButton>

// A coloured push button as the layout draws it: a solid face in the
// button's own colour (QPalette::Button), square corners and a raised edge
// that is sunken while the button is down, whatever the style would draw.
// The caption breaks into lines when it is wider than the button, as
// "محاسبه ميلگرد" must on its narrow, tall button; it is a left-to-right
// paragraph, like the labels'.
//
// Enter and Return press a focused button as Space does. The button is
// never a default button, so Enter in a text box presses nothing.
class CaptionButton : public QPushButton {
 public:
  CaptionButton(const QString& caption, QWidget* parent);
  // Without a caption yet: what screen readers are to make of the button
  // can be set before the caption makes Qt's accessibility look at it.
  explicit CaptionButton(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};
