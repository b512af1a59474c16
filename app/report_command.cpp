#include "app/report_command.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "app/command_line.h"
#include "design_file/design_file_format.h"
#include "program_version.h"
#include "report/calculation_report.h"
#include "report/report_pages.h"
#include "ui/desktop/program_faces.h"

namespace {

// Without a session (a cron job, a build machine) Qt warns that it has no
// runtime directory; the report never needs one, so the warning is noise on
// a command whose standard error is for its own failures.
QtMessageHandler defaultHandler = nullptr;

void QuietAboutRuntimeDirectory(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
  if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR")) return;
  defaultHandler(type, context, message);
}

int Refuse(const QString& problem) {
  std::fprintf(stderr, "%s: %s\n", kProgramName, problem.toUtf8().constData());
  return 2;
}

}  // namespace

int RunReportCommand(int& argc, char** argv, const CommandLine& line) {
  // The report is painted, never shown: Qt's offscreen platform needs no
  // display, and the faces are the window's own.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  defaultHandler = qInstallMessageHandler(&QuietAboutRuntimeDirectory);
  UseProgramFaces();
  const QGuiApplication application(argc, argv);

  const QFileInfo design(line.designFile), pdf(line.reportFile);
  if (pdf.exists() && pdf.canonicalFilePath() == design.canonicalFilePath()) {
    return Refuse(QString("%1: is the design file itself; name another file for the report")
                      .arg(line.reportFile));
  }
  QFile file(line.designFile);
  if (!file.open(QIODevice::ReadOnly)) {
    return Refuse(QString("%1: cannot be read: %2").arg(line.designFile, file.errorString()));
  }
  // What is hashed is the file's bytes as saved; no design file is larger
  // than the limit, so more is not read.
  const QByteArray bytes = file.read(kLargestDesignFile + 1);
  const DesignFileReading reading = ReadDesignFile(bytes);
  if (!reading.design) return Refuse(line.designFile + ": " + reading.problem);

  const CalculationReport report =
      MakeCalculationReport(*reading.design, NumberFormat{}, QFileInfo(line.designFile).fileName(),
                            bytes, QDate::currentDate());
  const QString problem = WriteReportPdf(line.reportFile, report);
  if (!problem.isEmpty()) return Refuse(problem);
  return 0;
}
