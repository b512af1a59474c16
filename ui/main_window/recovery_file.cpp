#include "ui/main_window/recovery_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <cerrno>

#include "design_file/design_file_format.h"
#include "design_file/design_file_io.h"
#include "ui/controls/notice_box.h"
#include "ui/desktop/program_identity.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/unsaved_question.h"

RecoveryFile::RecoveryFile(DesignFiles& files, QObject* parent) : QObject(parent), files_(files) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &RecoveryFile::Keep);
  timer_.start();
}

RecoveryFile::~RecoveryFile() { QFile::remove(Path()); }

QString RecoveryFile::Folder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
         QString::fromLatin1(kProgramApplication);
}

QString RecoveryFile::Path() {
  return Folder() + QStringLiteral("/recovery.") + QString::fromLatin1(kDesignFileSuffix);
}

namespace {

// The user's own folder only: read and written by nobody else.
constexpr mode_t kOwnFolder = S_IRWXU;

// Makes `folder` the user's own: created 0700, or an existing folder of the
// user's (not a link to one) narrowed to 0700. false when it is a link,
// no folder or another user's: the recovery is then not written.
bool MakeOwnFolder(const QString& folder) {
  QDir().mkpath(QFileInfo(folder).absolutePath());
  const QByteArray name = QFile::encodeName(folder);
  if (::mkdir(name.constData(), kOwnFolder) != 0 && errno != EEXIST) return false;
  struct stat status {};
  if (::lstat(name.constData(), &status) != 0) return false;
  if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) return false;
  return (status.st_mode & ALLPERMS) == kOwnFolder || ::chmod(name.constData(), kOwnFolder) == 0;
}

bool WriteAll(int descriptor, const QByteArray& bytes) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(descriptor, bytes.constData() + written,
                              static_cast<size_t>(bytes.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += n;
  }
  return true;
}

// Writes `bytes` to a new file beside `path` and renames it over the path:
// whatever stands there (an earlier recovery, a link to another design, a
// pipe, an empty folder) is replaced, never written through. QSaveFile
// would follow a link and overwrite the file it points to.
bool WriteBeside(const QString& folder, const QString& path, const QByteArray& bytes) {
  QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.recovery-XXXXXX"));
  // mkstemp opens with O_CREAT | O_EXCL, mode 0600: a new file of its own.
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return false;
  const bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  const QByteArray target = QFile::encodeName(path);
  bool renamed = written && closed && ::rename(temporary.constData(), target.constData()) == 0;
  if (!renamed && written && closed && (errno == EISDIR || errno == ENOTEMPTY) &&
      ::rmdir(target.constData()) == 0) {
    renamed = ::rename(temporary.constData(), target.constData()) == 0;
  }
  if (!renamed) ::unlink(temporary.constData());
  return renamed;
}

}  // namespace

void RecoveryFile::Keep() {
  const QString path = Path();
  if (!files_.IsChanged()) {
    QFile::remove(path);
    return;
  }
  // A failure to write costs only the recovery, never the work in the window.
  const QString folder = Folder();
  if (MakeOwnFolder(folder)) WriteBeside(folder, path, files_.CurrentBytes());
}

void RecoveryFile::OfferBack(QWidget& over) {
  const QString path = Path();
  // Only a file this program wrote: a link there is no recovery (the next
  // minute replaces it).
  const QFileInfo file(path);
  if (file.isSymLink() || !file.isFile()) return;
  // Whether it comes back or not, the file has done its part; the next
  // minute writes the design again if it is changed.
  if (AskToRecover(over) && files_.MayReplaceDesign(&over)) {
    const QString notice = files_.RecoverFrom(path);
    if (!notice.isEmpty()) ShowFileNotice(over, notice);
  }
  QFile::remove(path);
}
