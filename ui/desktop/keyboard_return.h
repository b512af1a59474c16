#pragma once

class QWidget;

// Gives the keyboard back to the window that opened a dialog whenever the
// dialog closes (the designer window, a file dialog, a notice): `window`,
// or a window of its own (the details window); and to `window` when a
// window of its own closes. A window manager hands the
// focus back to the window a closed dialog belonged to, but openbox passes
// over windows kept out of the taskbar, and without a window manager nobody
// hands it back at all: the keys typed next would go nowhere.
void ReturnKeyboardWhenDialogsClose(QWidget& window);
