#include "ui/main_window/unsaved_question.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "design_file/isolated_text.h"

namespace {

const char kTitle[] = "طراحی دیوار حایل";

QMessageBox::StandardButton Ask(QWidget& over, const QString& question,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton byDefault,
                                QMessageBox::StandardButton byEscape) {
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(kTitle), question, buttons, &over);
  // Right to left whether or not Qt's Persian translation was found.
  box.setLayoutDirection(Qt::RightToLeft);
  box.setDefaultButton(byDefault);
  box.setEscapeButton(byEscape);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

UnsavedAnswer AskAboutUnsaved(QWidget& over, const QString& fileName) {
  const QString design = fileName.isEmpty() ? QStringLiteral("این طرح")
                                            : QStringLiteral("طرح «%1»").arg(Isolated(fileName));
  const QString question =
      QStringLiteral(
          "%1 تغییرهایی دارد که ذخیره نشده‌اند. پیش از ادامه ذخیره شوند؟")
          .arg(design);
  switch (Ask(over, question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
              QMessageBox::Save, QMessageBox::Cancel)) {
    case QMessageBox::Save:
      return UnsavedAnswer::Save;
    case QMessageBox::Discard:
      return UnsavedAnswer::Discard;
    default:
      return UnsavedAnswer::Cancel;
  }
}

bool AskToRecover(QWidget& over) {
  const QString question = QStringLiteral(
      "برنامه بار پیش درست بسته نشد و طرحی ذخیره‌نشده از آن مانده است. "
      "آن طرح بازگردانده شود؟");
  return Ask(over, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
             QMessageBox::No) == QMessageBox::Yes;
}
