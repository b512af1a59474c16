#include "ui/unit_slip_marks.h"

#include <QEvent>
#include <QString>
#include <string>

#include "design/unit_slips.h"
#include "ui/text_box.h"
#include "ui/widget_boxes.h"

UnitSlipMarks::UnitSlipMarks(WidgetBoxes& boxes, const NumberFormat& format, QObject* parent)
    : QObject(parent), boxes_(boxes), format_(format) {
  for (const UnitSlipRule& rule : UnitSlipRules()) boxes_.Box(rule.box).installEventFilter(this);
}

void UnitSlipMarks::MarkAll() {
  for (const UnitSlipRule& rule : UnitSlipRules()) Mark(rule.box);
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
