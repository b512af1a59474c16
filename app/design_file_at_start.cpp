#include "app/design_file_at_start.h"

#include <QString>

#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

void OpenDesignFileAtStart(MainWindow& window, const QString& path) {
  window.Files().OpenAndTell(path);
}
