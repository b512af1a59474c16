#pragma once

class InstanceServer;
class MainWindow;

// Files handed over by later starts of the program open in `window`, which
// comes to the front (also when a start named no file). A changed design is
// asked about first, and Cancel keeps it (the file is not opened); a file
// that comes while a question or a dialog is open waits until it closes.
void OpenHandedFiles(InstanceServer& server, MainWindow& window);
