#include "ui/controls/notice_box.h"

#include <QMessageBox>
#include <QString>

void ShowFileNotice(QWidget& parent, const QString& notice) {
  auto* box =
      new QMessageBox(QMessageBox::Warning, "طراحی دیوار حایل", notice, QMessageBox::Ok, &parent);
  // Right to left whether or not Qt's Persian translation was found.
  box->setLayoutDirection(Qt::RightToLeft);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
