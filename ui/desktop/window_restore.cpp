#include "ui/desktop/window_restore.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class MinimiseWatcher : public QObject {
 public:
  explicit MinimiseWatcher(QWidget& window) : QObject(&window), window_(&window) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() || !widget->isMinimized() || !IsOurs(*widget)) return false;
    // After the window manager has finished its own change.
    QTimer::singleShot(0, window_, [window = window_, minimised = QPointer<QWidget>(widget)] {
      if (window && window->isMinimized()) RestoreWindow(*window);
      if (minimised && minimised != window && minimised->isMinimized()) RestoreWindow(*minimised);
    });
    return false;
  }

 private:
  // The window itself and the modal dialogs over it (the designer window,
  // file dialogs, notices); a window of its own, on the taskbar, may be
  // minimised.
  bool IsOurs(const QWidget& widget) const {
    if (&widget == window_) return true;
    return widget.isModal() && widget.parentWidget() && widget.parentWidget()->window() == window_;
  }

  QPointer<QWidget> window_;
};

}  // namespace

void RestoreWindow(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

void KeepWindowInView(QWidget& window) { qApp->installEventFilter(new MinimiseWatcher(window)); }
