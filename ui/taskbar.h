#pragma once

class QWidget;

// Asks the window manager to leave a top-level window out of the taskbar
// and the pager. Call before the window is first shown: the state is read
// when the window is mapped. Does nothing where the platform is not X11.
void KeepOffTaskbar(QWidget& window);
