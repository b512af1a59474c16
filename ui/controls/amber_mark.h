#pragma once

#include <QColor>

class QWidget;

// The mark of a value that looks typed in another unit: an amber frame
// kWidth pixels wide along the inside of the box's edge. It is wider than
// the focus frame and lies under it, so a marked box that has the focus
// shows both: the focus colour outside, a line of amber within. Like the
// focus frame it covers only the box's border and the margin around its
// text.
namespace amber_mark {

inline constexpr int kWidth = 3;
inline const QColor kAmber{0xFF, 0xBF, 0x00};

// Shows or hides the mark on `box`; made on first use.
void Set(QWidget& box, bool shown);

bool IsShown(const QWidget& box);

}  // namespace amber_mark
