#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QString>

class QPainter;

// A coloured push button as the layout draws it: a solid face in the
// button's own colour (QPalette::Button), square corners and a raised edge
// that is sunken while the button is down, whatever the style would draw.
// The caption breaks into lines when it is wider than the button, as
// "محاسبه میلگرد" must on its narrow, tall button; it is a left-to-right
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

  // Its up face, as it looks now, is painted behind it (a window's static
  // layer does): while the button is up and unfocused, and its caption,
  // colours and font are still those, it paints nothing and lets that show,
  // except over `overControls` (its own coordinates), where it lies over
  // controls that paint themselves and hide the face behind them.
  void LeaveUpFaceBehind(const QRegion& overControls);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  struct Face {
    QString caption;
    QColor face, text;
    QFont font;
    bool operator==(const Face& other) const {
      return caption == other.caption && face == other.face && text == other.text &&
             font == other.font;
    }
  };
  Face Now() const;
  bool faceBehind_ = false;
  Face behind_;
  QRegion overControls_;
};

// A button's face in `rect` (its own coordinates) as CaptionButton paints
// it: the raised or sunken edge in the face colour, `ring` pixels inside
// the rectangle, and the caption in the middle, one pixel lower right while
// the button is held down (left out when the painter's clip misses it). Any
// thread may paint it, with a font made in that thread.
void PaintButtonFace(QPainter& painter, const QRect& rect, const QColor& face, const QColor& text,
                     const QFont& font, const QString& caption, bool sunken, bool down, int ring);
