#pragma once

#include <QRectF>

class Boxes;
class QPainter;

// The section of the wall as the main window draws it, with the texts of
// its result boxes and labels in their places, painted as vector graphics
// to fit `target` (its proportions kept). `texts` holds the result boxes'
// texts; a label shows its own caption.
void PaintWallWithResults(QPainter& painter, const QRectF& target, const Boxes& texts);

// The drawing's height for a given width.
double WallHeightForWidth(double width);
