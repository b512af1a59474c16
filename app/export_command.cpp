#include "app/export_command.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <functional>

#include "app/command_design.h"
#include "app/command_line.h"
#include "design_file/whole_file.h"
#include "detailing/detailed_section.h"
#include "detailing/schedule_csv.h"
#include "report/calculation_report.h"
#include "section_views/section_dxf.h"
#include "section_views/section_svg.h"
#include "ui/desktop/program_faces.h"

namespace {}  // namespace

int RunExportCommand(int& argc, char** argv, const CommandLine& line) {
  // The SVG's texts are laid out with the window's faces, on no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QuietAboutRuntimeDirectory();
  UseProgramFaces();
  const QGuiApplication application(argc, argv);

  const struct {
    const QString& path;
    const char* what;  // Persian: in the notice of a failure
  } outputs[] = {
      {line.scheduleFile, "جدول میلگردها"}, {line.dxfFile, "نقشه DXF"}, {line.svgFile, "نقشه SVG"}};
  for (const auto& output : outputs) {
    if (!output.path.isEmpty() && IsTheSameFile(output.path, line.designFile)) {
      return RefuseCommand(
          QString("%1: is the design file itself; name another file for the export")
              .arg(output.path));
    }
  }
  const CommandDesign read = ReadCommandDesign(line.designFile);
  if (!read.design) return RefuseCommand(read.problem);

  // The design file keeps its numbers with the point: the figures are made in that format.
  const NumberFormat format;
  const CalculationReport report =
      MakeCalculationReport(*read.design, format, QFileInfo(line.designFile).fileName(), read.bytes,
                            QDate::currentDate());
  const DetailedSection& section = report.detailing;
  if (!section.Detailed()) {
    return RefuseCommand(line.designFile + ": " + QString::fromStdString(section.refusal));
  }
  // Each file's content, made only when that file is asked for.
  const std::function<QByteArray()> contents[] = {
      [&] { return QByteArray::fromStdString(ScheduleCsv(section.schedule)); },
      [&] { return QByteArray::fromStdString(SectionDxf(section.drawing)); },
      [&] { return SectionSvg(section.drawing, QFileInfo(line.designFile).completeBaseName()); },
  };
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    if (outputs[i].path.isEmpty()) continue;
    const QByteArray content = contents[i]();
    const QString problem =
        WriteWholeFile(outputs[i].path, QString::fromUtf8(outputs[i].what),
                       [&](QIODevice& device) { return device.write(content) == content.size(); });
    if (!problem.isEmpty()) return RefuseCommand(problem);
  }
  return 0;
}
