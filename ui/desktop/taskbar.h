#pragma once

class QWidget;

// Asks the window manager to leave a top-level window out of the taskbar
// and the pager. Call once the window has been shown: the request is for a
// mapped window, and the window manager has taken it in by the time the
// request arrives. Does nothing where the platform is not X11, and nothing
// is asked where no window manager runs (there is no taskbar then).
void KeepOffTaskbar(QWidget& window);
