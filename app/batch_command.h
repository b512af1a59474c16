#pragma once

struct CommandLine;

// `retaining_wall --batch STATIONS.csv [--output RESULTS.csv] [--smallest-k] [--check]`:
// designs every wall of line.stationsFile, writes the results to
// line.resultsFile (standard output when empty) and returns the program's
// exit status. Plain C++ over the core: no application object, no display.
int RunBatchCommand(const CommandLine& line);
