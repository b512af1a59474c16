#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// A frameless window has no title bar to move it by. The user moves it by
// dragging its banner (any part of the window that is not a control: the
// labels, the frames and the background) with the left button, and from the
// keyboard with Alt and the arrow keys, kMoveStep pixels a press; either
// way it stays inside the screen's free area.
inline constexpr int kMoveStep = 20;  // device-independent pixels

void MoveByBannerAndKeys(QWidget& window);

// Where a window of `frame` goes to lie inside `area`: moved as little as
// it must; a window larger than the area keeps its top left corner in it.
QPoint KeptInside(const QRect& frame, const QRect& area);
