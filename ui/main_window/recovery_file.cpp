#include "ui/main_window/recovery_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include "design_file/design_file_format.h"
#include "design_file/design_file_io.h"
#include "ui/controls/notice_box.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/unsaved_question.h"

RecoveryFile::RecoveryFile(DesignFiles& files, QObject* parent) : QObject(parent), files_(files) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &RecoveryFile::Keep);
  timer_.start();
}

RecoveryFile::~RecoveryFile() { QFile::remove(Path()); }

QString RecoveryFile::Path() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
         QStringLiteral("/recovery.") + QString::fromLatin1(kDesignFileSuffix);
}

void RecoveryFile::Keep() {
  const QString path = Path();
  if (!files_.IsChanged()) {
    QFile::remove(path);
    return;
  }
  // The folder may not be there yet; a failure to write costs only the
  // recovery, never the work in the window.
  QDir().mkpath(QFileInfo(path).absolutePath());
  WriteDesignFileAt(path, files_.CurrentBytes());
}

void RecoveryFile::OfferBack(QWidget& over) {
  const QString path = Path();
  if (!QFileInfo(path).isFile()) return;
  // Whether it comes back or not, the file has done its part; the next
  // minute writes the design again if it is changed.
  if (AskToRecover(over) && files_.MayReplaceDesign(&over)) {
    const QString notice = files_.RecoverFrom(path);
    if (!notice.isEmpty()) ShowFileNotice(over, notice);
  }
  QFile::remove(path);
}
