#include "app/handed_files.h"

#include <QApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "single_instance/instance_server.h"
#include "ui/desktop/startup_notice.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

namespace {

// How often a waiting hand-over looks whether the question or dialog in
// its way has closed, ms: soon enough to feel immediate.
constexpr int kWaitStepMs = 100;

// The files handed over, opened one at a time, each only once no question
// and no dialog is open (a file dialog, the question about unsaved work,
// a notice): the new file never replaces a design under the user's hands.
class HandedQueue : public QObject {
 public:
  explicit HandedQueue(MainWindow& window) : QObject(&window), window_(window) {
    timer_.setInterval(kWaitStepMs);
    connect(&timer_, &QTimer::timeout, this, &HandedQueue::OpenNext);
  }

  void Take(const QString& path) {
    if (path.isEmpty()) return;
    waiting_ << path;
    OpenNext();
  }

 private:
  void OpenNext() {
    if (QApplication::activeModalWidget()) {
      timer_.start();
      return;
    }
    timer_.stop();
    while (!waiting_.isEmpty()) {
      const QString path = waiting_.takeFirst();
      // Cancel leaves the design as it was, and the file unopened.
      if (window_.Files().MayReplaceDesign()) window_.Files().OpenAndTell(path);
      if (QApplication::activeModalWidget()) return timer_.start();
    }
  }

  MainWindow& window_;
  QStringList waiting_;
  QTimer timer_;
};

}  // namespace

void OpenHandedFiles(InstanceServer& server, MainWindow& window) {
  // Each later start brings the window to the front with its own startup
  // notification, before any file it hands opens.
  QObject::connect(&server, &InstanceServer::Activated, &window,
                   [&window](const StartupTokens& tokens) {
                     ComeToFront(window, tokens.startupId, tokens.activationToken);
                   });
  auto* queue = new HandedQueue(window);
  QObject::connect(&server, &InstanceServer::Handed, queue,
                   [queue](const QString& path) { queue->Take(path); });
}
