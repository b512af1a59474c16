#pragma once

class MainWindow;
class QString;

// Opens the design file named on the command line in the window, once the
// window shows; a file that cannot be opened gets its notice over it.
void OpenDesignFileAtStart(MainWindow& window, const QString& path);
