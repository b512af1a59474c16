#pragma once

#include <QtGlobal>

class QPixmap;
class QSize;

// The designer window's picture: the main window's wall section, scaled to
// fit `size` (device-independent pixels) and drawn from the top-left
// corner, at `devicePixelRatio` screen pixels to each of them so that it is
// as sharp as the rest of the window at any scale.
QPixmap DesignerPicture(const QSize& size, qreal devicePixelRatio = 1);
