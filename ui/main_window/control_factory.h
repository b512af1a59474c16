#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <Qt>

#include "ui/main_window/control_row.h"

class QWidget;
struct WindowLayout;

// A layout row's alignment as Qt's: the side of the box on the screen,
// whatever the direction of its text (Qt mirrors a plain left or right for
// right-to-left text).
Qt::Alignment Horizontal(Align align);

// Where a label's caption stands in its box: the row's side, at the top,
// the way the layout was drawn (the size-factor hint relies on it to clear
// the label above).
Qt::Alignment LabelAlignment(const ControlRow& row);

// A box of the layout in whole pixels (a twip figure over 15), at `zoom`
// times its size: each edge rounded on its own, so that boxes that touch
// in the layout touch on the screen.
QRect WindowPixelRect(const TwipRect& box, double zoom = 1);

// A layout font at `zoom` times its size.
QFont ZoomedFont(const FontStyle& style, double zoom);

// The zoom, at most 1, at which a window of `size` fits `room` (the
// screen's free area, both in device-independent pixels): 1 where it fits
// as laid out; never below kLeastZoom, where no text could be read.
inline constexpr double kLeastZoom = 0.25;
double FitZoom(QSize size, QSize room);

// Who paints the controls that never change (labels and frames), and the
// buttons' faces while they are up.
enum class StaticPainting {
  ByControls,     // each control paints itself
  ByLayerBehind,  // a StaticLayer below them does; they paint nothing
};

// Whether a control of this kind is one that never changes.
bool IsPaintedBehind(ControlKind kind);

// Whether a control of this kind has its up face painted behind it: it
// paints itself only when focused or pressed.
bool IsFacePaintedBehind(ControlKind kind);

// Gives `window` the name, title, fixed client size, background and font of
// `layout`, and creates every control of its table as a child: boxes,
// buttons and lists above the labels and frames, focus passed in the
// table's tab order. Drawn elements are the caller's, created first. At a
// `zoom` other than 1 every place, size and font is that many times the
// layout's (a window too large for the screen is laid out smaller).
void BuildWindow(const WindowLayout& layout, QWidget& window,
                 StaticPainting painting = StaticPainting::ByControls, double zoom = 1);
