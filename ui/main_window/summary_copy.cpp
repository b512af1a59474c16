#include "ui/main_window/summary_copy.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include "ui/controls/text_box.h"
#include "ui/main_window/design_summary.h"
#include "ui/main_window/widget_boxes.h"

namespace {

// Watches the copy key where it arrives: at the focused box or list, or at
// the window when a button had it and let it go by.
class SummaryCopier : public QObject {
 public:
  SummaryCopier(QWidget& window, const WidgetBoxes& boxes) : QObject(&window), boxes_(boxes) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && edit->hasSelectedText())
      return false;
    QGuiApplication::clipboard()->setText(DesignSummary(
        boxes_, [this](const char* box) { return boxes_.Box(box).IsEarlier(); },
        [this](const char* box) { return boxes_.Box(box).Note(); }));
    return true;
  }

 private:
  const WidgetBoxes& boxes_;
};

}  // namespace

void CopySummaryOnCopyKey(QWidget& window, const WidgetBoxes& boxes) {
  auto* copier = new SummaryCopier(window, boxes);
  window.installEventFilter(copier);
  for (QLineEdit* edit : window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    edit->installEventFilter(copier);
  for (QListWidget* list : window.findChildren<QListWidget*>(Qt::FindDirectChildrenOnly))
    list->installEventFilter(copier);
}
