#include "app/handed_files.h"

#include <QString>

#include "single_instance/instance_server.h"
#include "ui/desktop/startup_notice.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

void OpenHandedFiles(InstanceServer& server, MainWindow& window) {
  // Each later start brings the window to the front with its own startup
  // notification, before any file it hands opens.
  QObject::connect(&server, &InstanceServer::Activated, &window,
                   [&window](const StartupTokens& tokens) {
                     ComeToFront(window, tokens.startupId, tokens.activationToken);
                   });
  QObject::connect(&server, &InstanceServer::Handed, &window, [&window](const QString& path) {
    if (!path.isEmpty()) window.Files().OpenAndTell(path);
  });
}
