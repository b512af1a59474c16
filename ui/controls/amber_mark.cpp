#include "ui/controls/amber_mark.h"

#include <QWidget>

#include "ui/controls/ring_overlay.h"

namespace amber_mark {

namespace {

constexpr const char* kObjectName = "amberMark";

class Mark : public RingOverlay {
 public:
  explicit Mark(QWidget& box) : RingOverlay(box, kAmber, kWidth) {
    setObjectName(kObjectName);
    // Under the focus frame, which the box made before.
    lower();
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
