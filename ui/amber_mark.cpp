#include "ui/amber_mark.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace amber_mark {

namespace {

constexpr const char* kObjectName = "amberMark";

class Mark : public QWidget {
 public:
  explicit Mark(QWidget& box) : QWidget(&box) {
    setObjectName(kObjectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(box.rect());
    box.installEventFilter(this);
    // Under the focus frame, which the box made before.
    lower();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(kWidth, kWidth, -kWidth, -kWidth);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, kAmber);
  }
};

Mark* Find(const QWidget& box) {
  return box.findChild<Mark*>(kObjectName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void Set(QWidget& box, bool shown) {
  Mark* mark = Find(box);
  if (!mark) {
    if (!shown) return;
    mark = new Mark(box);
  }
  mark->setVisible(shown);
}

bool IsShown(const QWidget& box) {
  const Mark* mark = Find(box);
  return mark && mark->isVisibleTo(&box);
}

}  // namespace amber_mark
