#include "tests/ui/window_driver.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "design/box_names.h"

namespace window_driver {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLineEdit* Box(const QWidget& window, const char* name) {
  auto* box = window.findChild<QLineEdit*>(name);
  if (!box) qFatal("no text box %s", name);
  return box;
}

QPushButton* Button(const QWidget& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(name);
  if (!button) qFatal("no button %s", name);
  return button;
}

QString BoxText(const QWidget& window, const char* name) { return Box(window, name)->text(); }

void Click(const QWidget& window, const char* button) {
  QTest::mouseClick(Button(window, button), Qt::LeftButton);
}

void ChooseDiameter(const QWidget& window, int index) {
  auto* list = window.findChild<QListWidget*>(box::kDiameterList);
  if (!list) qFatal("no List1");
  QListWidgetItem* item = list->item(index);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QString AllBoxTexts(const QWidget& window) {
  QStringList lines;
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
    lines << box->objectName() + "=" + box->text();
  }
  lines.sort();
  return lines.join('\n');
}

}  // namespace window_driver
