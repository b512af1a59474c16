#include "ui/main_window/widget_boxes.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "design/box_names.h"
#include "ui/controls/core_text.h"
#include "ui/controls/text_box.h"

WidgetBoxes::WidgetBoxes(QWidget& window)
    : list_(window.findChild<QListWidget*>(box::kDiameterList, Qt::FindDirectChildrenOnly)) {
  if (!list_)
    qFatal("The window %s has no list %s", qPrintable(window.objectName()), box::kDiameterList);
  for (TextBox* box : window.findChildren<TextBox*>(Qt::FindDirectChildrenOnly)) {
    boxes_.emplace(box->objectName().toStdString(), box);
  }
}

TextBox& WidgetBoxes::Box(std::string_view box) const {
  const auto found = boxes_.find(box);
  if (found == boxes_.end()) {
    qFatal("The window has no box named \"%.*s\"", static_cast<int>(box.size()), box.data());
  }
  return *found->second;
}

std::string WidgetBoxes::Text(std::string_view box) const { return Box(box).text().toStdString(); }

void WidgetBoxes::SetText(std::string_view box, std::string_view text) {
  TextBox& edit = Box(box);
  edit.setText(CoreText(text));
  // The caret goes to the start, so a text longer than its box shows its
  // beginning rather than its end.
  edit.setCursorPosition(0);
}

int WidgetBoxes::SelectedIndex() const {
  // The selection, not the current item: tabbing into the list makes an
  // item current without choosing a diameter.
  const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}
