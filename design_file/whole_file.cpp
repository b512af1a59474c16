#include "design_file/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "design_file/isolated_text.h"

QString WriteWholeFile(const QString& path, const QString& what,
                       const std::function<bool(QIODevice&)>& write) {
  // The name set apart from the Persian around it: a Latin or digit-led name
  // keeps its own order.
  const QString name = Isolated(QFileInfo(path).fileName());
  const auto failed = [&](const QString& reason) {
    return reason.isEmpty() ? QString("%1 «%2» نوشته نشد").arg(what, name)
                            : QString("%1 «%2» نوشته نشد: %3").arg(what, name, reason);
  };
  // A new file renamed over a device would put a plain file in its place.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile()) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly) || !write(device) || !device.flush())
      return failed(device.errorString());
    return {};
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
  if (!write(file)) {
    file.cancelWriting();
    return failed({});
  }
  // Flushed before the commit: Qt's commit does not see a write cut short
  // in its last buffer (a full disk, a limit on file sizes), and would put
  // the shortened file in the earlier one's place.
  if (!file.flush()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return failed(reason);
  }
  if (!file.commit()) return failed(file.errorString());
  return {};
}

bool IsTheSameFile(const QString& output, const QString& design) {
  const QFileInfo out(output), in(design);
  return out.exists() && in.exists() && out.canonicalFilePath() == in.canonicalFilePath();
}
