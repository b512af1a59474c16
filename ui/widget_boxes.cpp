#include "ui/widget_boxes.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QWidget>

WidgetBoxes::WidgetBoxes(QWidget& window)
    : list_(window.findChild<QListWidget*>("List1", Qt::FindDirectChildrenOnly)) {
  for (QLineEdit* box : window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    boxes_.emplace(box->objectName().toStdString(), box);
  }
}

QLineEdit* WidgetBoxes::Find(std::string_view box) const {
  const auto found = boxes_.find(box);
  Q_ASSERT(found != boxes_.end());
  return found == boxes_.end() ? nullptr : found->second;
}

std::string WidgetBoxes::Text(std::string_view box) const {
  const QLineEdit* edit = Find(box);
  return edit ? edit->text().toStdString() : std::string();
}

void WidgetBoxes::SetText(std::string_view box, std::string_view text) {
  QLineEdit* edit = Find(box);
  if (!edit) return;
  edit->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // The caret goes to the start, so a text longer than its box shows its
  // beginning rather than its end.
  edit->setCursorPosition(0);
}

int WidgetBoxes::SelectedIndex() const {
  // The selection, not the current item: tabbing into the list makes an
  // item current without choosing a diameter.
  if (!list_) return -1;
  const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}
