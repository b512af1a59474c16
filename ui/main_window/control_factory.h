#pragma once

#include <QRect>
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

// A box of the layout in whole pixels (a twip figure over 15).
QRect WindowPixelRect(const TwipRect& box);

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
// table's tab order. Drawn elements are the caller's, created first.
void BuildWindow(const WindowLayout& layout, QWidget& window,
                 StaticPainting painting = StaticPainting::ByControls);
