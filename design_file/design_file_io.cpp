#include "design_file/design_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

#include "design_file/isolated_text.h"

namespace {

QString Quoted(const QString& text) { return "«" + Isolated(text) + "»"; }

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
  // Opened without waiting and asked what it is before a byte is read: a
  // pipe would hold the window in the open, or in the read, until a writer
  // came. The descriptor's own kind counts, not the name's, which could be
  // swapped for a pipe between a look and the open.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const QString reason =
        errno == EACCES ? QString("اجازه خواندن آن را ندارید")
                        : "خوانده نشد (" + QString::fromLocal8Bit(std::strerror(errno)) + ")";
    return {std::nullopt, OpenNotice(path, reason)};
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {std::nullopt, OpenNotice(path, "یک فایل معمولی نیست (لوله، دستگاه یا سوکت است)")};
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {std::nullopt, OpenNotice(path, "خوانده نشد (" + file.errorString() + ")")};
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
