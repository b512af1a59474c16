#include "ui/desktop/keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class DialogCloseWatcher : public QObject {
 public:
  explicit DialogCloseWatcher(QWidget& window) : QObject(&window), window_(&window) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Hide || !object->isWidgetType()) return false;
    const auto* closed = static_cast<QWidget*>(object);
    // A dialog, or a window of the program's own (the details window).
    // A widget that was never shown on its own (a button made without a
    // parent, then put in a window) has no window to close.
    const Qt::WindowType type = closed->windowType();
    if ((type != Qt::Dialog && type != Qt::Window) || !closed->windowHandle() ||
        !closed->parentWidget()) {
      return false;
    }
    // The window that opened it: this one, or a window of its own (a file
    // dialog of the details window goes back to the details window).
    QWidget* opener = closed->parentWidget()->window();
    if (opener != window_ &&
        (!opener->parentWidget() || opener->parentWidget()->window() != window_))
      return false;
    // Once the dialog is gone; a dialog that opens in its place (a notice
    // after a file dialog) keeps the keyboard.
    QTimer::singleShot(0, window_, [window = window_, opener = QPointer<QWidget>(opener)] {
      if (!window || QApplication::activeModalWidget()) return;
      QWidget* back = opener && opener->isVisible() ? opener.data() : window.data();
      if (back->isVisible() && !back->isActiveWindow()) back->activateWindow();
    });
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

void ReturnKeyboardWhenDialogsClose(QWidget& window) {
  qApp->installEventFilter(new DialogCloseWatcher(window));
}
