#pragma once

class QColor;
class QWidget;

// Shows clearly which control has the keyboard: a frame kWidth pixels wide
// along the inside of the control's edge while it has the focus, in a
// colour that stands out against both the control's face and the dark
// window around it. The frame lies over the control's own border and the
// margin around its text, never over the text or the caption.
namespace focus_frame {

inline constexpr int kWidth = 2;

// Gives `control` its frame; `face` is the colour the control is filled with.
void Add(QWidget& control, const QColor& face);

// Of the frame colours, the one whose poorer contrast against `face` and
// against the window's dark background is the best.
QColor ColourFor(const QColor& face);

}  // namespace focus_frame
