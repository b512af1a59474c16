#pragma once

class QWidget;

// Brings `window` and the modal dialogs over it back whenever a window
// manager minimises them. The window has no frame and stays off the
// taskbar, so once minimised nothing could bring it back, and the design
// on it would be lost. Window managers minimise it anyway: openbox offers
// every dialog a minimise button whatever the dialog asks for, and
// minimises the dialog's owner with it.
void KeepWindowInView(QWidget& window);

// Shows a window that may be minimised: back to its size, over the others,
// with the keyboard.
void RestoreWindow(QWidget& window);
