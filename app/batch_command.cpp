#include "app/batch_command.h"

#include <cstdio>

#include "app/command_line.h"
#include "program_version.h"

// Extension point: the batch runner replaces this body. Until then the
// options are parsed and listed by --help, and refused with status 2.
int RunBatchCommand(int& /*argc*/, char** /*argv*/, const CommandLine& /*line*/) {
  std::fprintf(stderr, "%s: --batch is not available in this build\n", kProgramName);
  return 2;
}
