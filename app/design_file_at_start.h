#pragma once

class MainWindow;
class QString;

// Opens the design file named on the command line in the window, before the
// window is first shown.
void OpenDesignFileAtStart(MainWindow& window, const QString& path);
