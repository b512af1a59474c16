#include "ui/desktop/program_identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

void SetProgramIdentity() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(kProgramOrganisation));
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramApplication));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kProgramDesktopEntry));
}
