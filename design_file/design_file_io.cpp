#include "design_file/design_file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace {

QString Quoted(const QString& text) { return "«" + text + "»"; }

QString OpenNotice(const QString& path, const QString& problem) {
  return "فایل طرح " + Quoted(QFileInfo(path).fileName()) + " باز نشد: " + problem + ".";
}

// Why a folder cannot take a new file: it, or a folder above it, is missing
// or is a file; or the user may not write in it. Empty when none of these.
QString FolderProblem(const QString& folder) {
  QFileInfo info(folder);
  if (!info.exists()) {
    QString nearest = folder;
    while (!QFileInfo::exists(nearest)) {
      const QString up = QFileInfo(nearest).absolutePath();
      if (up == nearest) break;
      nearest = up;
    }
    const QFileInfo existing(nearest);
    if (existing.exists() && !existing.isDir())
      return Quoted(existing.absoluteFilePath()) + " یک فایل است، نه پوشه";
    return "پوشه " + Quoted(folder) + " وجود ندارد";
  }
  if (!info.isDir()) return Quoted(folder) + " یک فایل است، نه پوشه";
  if (!info.isWritable()) return "اجازه نوشتن در پوشه " + Quoted(folder) + " را ندارید";
  return {};
}

// Why a new file could not be made at `path`, or (once `opened`) could not
// be written whole.
QString SaveReason(const QString& path, const QSaveFile& file, qsizetype size, bool opened) {
  const QFileInfo target(path);
  if (!opened) {
    if (target.isDir()) return Quoted(target.fileName()) + " یک پوشه است";
    if (const QString folder = FolderProblem(target.absolutePath()); !folder.isEmpty())
      return folder;
    return "فایل ساخته نشد (" + file.errorString() + ")";
  }
  const QStorageInfo storage(target.absolutePath());
  if (file.error() == QFileDevice::ResourceError ||
      (storage.isValid() && storage.bytesAvailable() < size))
    return "جای خالی دیسک کافی نیست";
  if (file.error() != QFileDevice::NoError)
    return "نوشتن آن نیمه‌کاره ماند (" + file.errorString() + ")";
  return "نوشتن آن نیمه‌کاره ماند";
}

}  // namespace

DesignFileReading ReadDesignFileAt(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {std::nullopt, OpenNotice(path, "چنین فایلی نیست")};
  if (info.isDir()) return {std::nullopt, OpenNotice(path, "این یک پوشه است، نه فایل")};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    const QString reason = file.error() == QFileDevice::PermissionsError || !info.isReadable()
                               ? QString("اجازه خواندن آن را ندارید")
                               : "خوانده نشد (" + file.errorString() + ")";
    return {std::nullopt, OpenNotice(path, reason)};
  }
  // One byte beyond the limit tells a file that is too large without
  // reading it whole (it may be a device that never ends).
  const QByteArray bytes = file.read(kLargestDesignFile + 1);
  if (file.error() != QFileDevice::NoError)
    return {std::nullopt, OpenNotice(path, "خوانده نشد (" + file.errorString() + ")")};
  DesignFileReading reading = ReadDesignFile(bytes);
  if (!reading.design) reading.problem = OpenNotice(path, reading.problem);
  return reading;
}

QString WriteDesignFileAt(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  // Flushed before the commit: Qt's commit does not see a write cut short
  // (a full disk, a limit on file sizes) that its own flush reports, and
  // would put the shortened file in the earlier one's place.
  if (opened && file.write(bytes) == bytes.size() && file.flush() && file.commit()) return {};
  // The new file's temporary goes with `file`; the earlier file stays.
  if (file.isOpen()) file.cancelWriting();
  QString notice = "طرح در فایل " + Quoted(QFileInfo(path).fileName()) +
                   " ذخیره نشد: " + SaveReason(path, file, bytes.size(), opened);
  if (QFileInfo(path).isFile())
    notice += "؛ فایل پیشین همان‌گونه که بود مانده است";
  return notice + ".";
}
