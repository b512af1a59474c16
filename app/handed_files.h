#pragma once

class InstanceServer;
class MainWindow;

// Files handed over by later starts of the program open in `window`, which
// comes to the front (also when a start named no file).
void OpenHandedFiles(InstanceServer& server, MainWindow& window);
