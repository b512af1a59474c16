#include "ui/desktop/window_mover.h"

#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QObject>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

namespace {

void MoveKept(QWidget& window, const QPoint& to) {
  const QRect area = window.screen()->availableGeometry();
  window.move(KeptInside(QRect(to, window.frameGeometry().size()), area));
}

// Presses that reach the window itself: on its background, or on a label,
// which passes its clicks on to the window.
class BannerDrag : public QObject {
 public:
  explicit BannerDrag(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton) return false;
        grab_ = press->globalPosition().toPoint() - window_.frameGeometry().topLeft();
        dragging_ = true;
        return true;
      }
      case QEvent::MouseMove:
        if (!dragging_) return false;
        MoveKept(window_, static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grab_);
        return true;
      case QEvent::MouseButtonRelease:
        if (!dragging_) return false;
        dragging_ = false;
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget& window_;
  QPoint grab_;  // where the pointer holds the window, from its top left
  bool dragging_ = false;
};

}  // namespace

QPoint KeptInside(const QRect& frame, const QRect& area) {
  const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  return {x, y};
}

void MoveByBannerAndKeys(QWidget& window) {
  window.installEventFilter(new BannerDrag(window));
  const struct {
    Qt::Key key;
    QPoint step;
  } moves[] = {{Qt::Key_Left, {-kMoveStep, 0}},
               {Qt::Key_Right, {kMoveStep, 0}},
               {Qt::Key_Up, {0, -kMoveStep}},
               {Qt::Key_Down, {0, kMoveStep}}};
  for (const auto& move : moves) {
    QObject::connect(
        new QShortcut(QKeySequence(Qt::ALT | move.key), &window), &QShortcut::activated, &window,
        [&window, step = move.step] { MoveKept(window, window.frameGeometry().topLeft() + step); });
  }
}
