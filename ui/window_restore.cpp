#include "ui/window_restore.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

void Restore(QWidget& widget) {
  widget.setWindowState(widget.windowState() & ~Qt::WindowMinimized);
  widget.show();
  widget.raise();
  widget.activateWindow();
}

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
      if (window && window->isMinimized()) Restore(*window);
      if (minimised && minimised != window && minimised->isMinimized()) Restore(*minimised);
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

void KeepWindowInView(QWidget& window) { qApp->installEventFilter(new MinimiseWatcher(window)); }
