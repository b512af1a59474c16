#include "ui/main_window/remembered_files.h"

#include <QFileInfo>
#include <QSettings>

namespace {

constexpr const char kLastFolderKey[] = "files/lastFolder";
constexpr const char kRecentKey[] = "files/recent";

}  // namespace

namespace remembered_files {

QString LastFolder() { return QSettings().value(kLastFolderKey).toString(); }

void SetLastFolder(const QString& folder) { QSettings().setValue(kLastFolderKey, folder); }

QStringList Recent() {
  QStringList recent = QSettings().value(kRecentKey).toStringList();
  // A settings file edited by hand may hold more.
  if (recent.size() > kMostRecent) recent = recent.mid(0, kMostRecent);
  return recent;
}

void AddRecent(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList recent = Recent();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kMostRecent) recent.removeLast();
  QSettings().setValue(kRecentKey, recent);
}

}  // namespace remembered_files
