#pragma once

#include <QByteArray>
#include <QString>

struct SectionDrawing;

// The detailed section as an SVG document, written by Qt's SVG module with
// the window's painter: a drawing about 1:50 (one unit a millimetre at
// that scale), its title the wall's.
QByteArray SectionSvg(const SectionDrawing& drawing, const QString& title);
