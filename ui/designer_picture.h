#pragma once

class QPixmap;
class QSize;

// The designer window's picture: the main window's wall section, scaled to
// fit `size` and drawn from the top-left corner.
QPixmap DesignerPicture(const QSize& size);
