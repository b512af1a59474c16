#pragma once

class MainWindow;
class QString;

// Opens the design file named on the command line in the window, before the
// window is first shown; a file that cannot be opened gets its notice over
// the window once it shows.
void OpenDesignFileAtStart(MainWindow& window, const QString& path);
