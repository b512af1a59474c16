#include "ui/main_window/unit_slip_marks.h"

#include <QEvent>
#include <QString>
#include <algorithm>
#include <string>

#include "ui/controls/text_box.h"
#include "ui/main_window/widget_boxes.h"

UnitSlipMarks::UnitSlipMarks(WidgetBoxes& boxes, const NumberFormat& format, QObject* parent)
    : QObject(parent), boxes_(boxes), format_(format) {
  for (std::string_view box : UnitSlipBoxes()) boxes_.Box(box).installEventFilter(this);
}

void UnitSlipMarks::MarkAll(const std::vector<UnitSlipWarning>& warnings) {
  for (std::string_view box : UnitSlipBoxes()) {
    const auto warning = std::find_if(warnings.begin(), warnings.end(),
                                      [&](const UnitSlipWarning& w) { return w.box == box; });
    boxes_.Box(box).SetWarning(warning != warnings.end() ? QString::fromStdString(warning->text)
                                                         : QString());
  }
}

void UnitSlipMarks::Mark(std::string_view box) {
  TextBox& edit = boxes_.Box(box);
  const std::optional<UnitSlipWarning> warning =
      UnitSlipFor(box, edit.text().toStdString(), format_);
  edit.SetWarning(warning ? QString::fromStdString(warning->text) : QString());
}

bool UnitSlipMarks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    Mark(watched->objectName().toStdString());
  }
  return false;
}
