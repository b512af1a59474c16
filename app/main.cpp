#include "app/batch_command.h"
#include "app/command_line.h"
#include "app/export_command.h"
#include "app/report_command.h"
#include "app/window_command.h"

int main(int argc, char** argv) {
  // Read before anything needs a display: help, the version, the report and
  // the batch run without one.
  const CommandLine line = ReadCommandLine(argc, argv);
  switch (line.command) {
    case Command::kWindow:
      return RunWindowCommand(argc, argv, line);
    case Command::kReport:
      return RunReportCommand(argc, argv, line);
    case Command::kBatch:
      return RunBatchCommand(line);
    case Command::kExport:
      return RunExportCommand(argc, argv, line);
    case Command::kHelp:
    case Command::kVersion:
    case Command::kMistake:
      break;
  }
  return ReportCommandLine(line);
}
