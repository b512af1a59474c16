#include "app/report_command.h"

#include <cstdio>

#include "app/command_line.h"
#include "program_version.h"

// Extension point: the report writer replaces this body. Until then the
// option is parsed and listed by --help, and refuses with status 2.
int RunReportCommand(int& /*argc*/, char** /*argv*/, const CommandLine& /*line*/) {
  std::fprintf(stderr, "%s: --report is not available in this build\n", kProgramName);
  return 2;
}
