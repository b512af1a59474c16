#include "app/report_command.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/command_design.h"
#include "app/command_line.h"
#include "design_file/whole_file.h"
#include "report/calculation_report.h"
#include "report/report_pages.h"
#include "ui/desktop/program_faces.h"

int RunReportCommand(int& argc, char** argv, const CommandLine& line) {
  // The report is painted, never shown: Qt's offscreen platform needs no
  // display, and the faces are the window's own.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QuietAboutRuntimeDirectory();
  UseProgramFaces();
  const QGuiApplication application(argc, argv);

  if (IsTheSameFile(line.reportFile, line.designFile)) {
    return RefuseCommand(QString("%1: is the design file itself; name another file for the report")
                             .arg(line.reportFile));
  }
  const CommandDesign read = ReadCommandDesign(line.designFile);
  if (!read.design) return RefuseCommand(read.problem);

  const CalculationReport report =
      MakeCalculationReport(*read.design, NumberFormat{}, QFileInfo(line.designFile).fileName(),
                            read.bytes, QDate::currentDate());
  const QString problem = WriteReportPdf(line.reportFile, report);
  if (!problem.isEmpty()) return RefuseCommand(problem);
  return 0;
}
