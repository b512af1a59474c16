#include "app/command_design.h"

#include <QFile>
#include <cstdio>

#include "program_version.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

void SkipRuntimeDirectoryWarning(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
  if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR")) return;
  defaultHandler(type, context, message);
}

}  // namespace

CommandDesign ReadCommandDesign(const QString& path) {
  CommandDesign read;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    read.problem = QString("%1: cannot be read: %2").arg(path, file.errorString());
    return read;
  }
  read.bytes = file.read(kLargestDesignFile + 1);
  DesignFileReading reading = ReadDesignFile(read.bytes);
  if (!reading.design) {
    read.problem = path + ": " + reading.problem;
    return read;
  }
  read.design = std::move(reading.design);
  return read;
}

int RefuseCommand(const QString& problem) {
  std::fprintf(stderr, "%s: %s\n", kProgramName, problem.toUtf8().constData());
  return 2;
}

void QuietAboutRuntimeDirectory() {
  defaultHandler = qInstallMessageHandler(&SkipRuntimeDirectoryWarning);
}
