#include "ui/desktop/qt_persian_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool LoadQtPersianTranslation() {
  // One file, mapped rather than read: Qt's base translations only, the
  // dialogs need nothing of the other modules.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load("qtbase_fa", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
