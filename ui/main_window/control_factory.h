#pragma once

#include <Qt>

#include "ui/main_window/control_row.h"

class QWidget;
struct WindowLayout;

// A layout row's alignment as Qt's: the side of the box on the screen,
// whatever the direction of its text (Qt mirrors a plain left or right for
// right-to-left text).
Qt::Alignment Horizontal(Align align);

// Gives `window` the name, title, fixed client size, background and font of
// `layout`, and creates every control of its table as a child: boxes,
// buttons and lists above the labels and frames, focus passed in the
// table's tab order. Drawn elements are the caller's, created first.
void BuildWindow(const WindowLayout& layout, QWidget& window);
