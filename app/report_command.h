#pragma once

struct CommandLine;

// `retaining_wall --report OUT.pdf DESIGN_FILE`: writes the calculation
// report of the design file to line.reportFile and returns the program's
// exit status. Runs without a display; argc and argv are there for the
// application object it needs.
int RunReportCommand(int& argc, char** argv, const CommandLine& line);
