#pragma once

struct CommandLine;

// `retaining_wall [--schedule OUT.csv] [--dxf OUT.dxf] [--svg OUT.svg]
// DESIGN_FILE`: details the wall of the design file (the check to current
// practice with its data, the wall's length from its project field) and
// writes each file asked for, whole or not at all, never over the design
// file. Returns the program's exit status: 0 when every file is written, 2
// else (the reason on standard error). Runs without a display.
int RunExportCommand(int& argc, char** argv, const CommandLine& line);
