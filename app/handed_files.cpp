#include "app/handed_files.h"

#include <QString>

#include "single_instance/instance_server.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

void OpenHandedFiles(InstanceServer& server, MainWindow& window) {
  QObject::connect(&server, &InstanceServer::Handed, &window, [&window](const QString& path) {
    window.raise();
    window.activateWindow();
    if (!path.isEmpty()) window.Files().OpenAndTell(path);
  });
}
