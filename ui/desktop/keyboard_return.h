#pragma once

class QWidget;

// Gives the keyboard back to `window` whenever a dialog over it closes (the
// designer window, a file dialog, a notice), or a window of its own (the
// details window). A window manager hands the
// focus back to the window a closed dialog belonged to, but openbox passes
// over windows kept out of the taskbar, and without a window manager nobody
// hands it back at all: the keys typed next would go nowhere.
void ReturnKeyboardWhenDialogsClose(QWidget& window);
