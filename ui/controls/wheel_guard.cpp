#include "ui/controls/wheel_guard.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class WheelGuard : public QObject {
 public:
  explicit WheelGuard(QWidget& control) : QObject(&control) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
      // Kept from the control but left unaccepted: Qt hands the wheel on to
      // the control's parents, and the page around it scrolls.
      event->ignore();
      return true;
    }
    return false;
  }
};

}  // namespace

void TakeWheelOnlyWithFocus(QWidget& control) {
  // A click or Tab gives the focus; the wheel alone no longer does.
  control.setFocusPolicy(Qt::StrongFocus);
  control.installEventFilter(new WheelGuard(control));
}
