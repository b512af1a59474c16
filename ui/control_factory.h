#pragma once

class QWidget;
struct WindowLayout;

// Gives `window` the name, title, fixed client size, background and font of
// `layout`, and creates every control of its table as a child: boxes,
// buttons and lists above the labels and frames, focus passed in the
// table's tab order. Drawn elements are the caller's, created first.
void BuildWindow(const WindowLayout& layout, QWidget& window);
