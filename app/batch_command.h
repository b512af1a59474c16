#pragma once

struct CommandLine;

// `retaining_wall --batch STATIONS.csv [--output RESULTS.csv] [--smallest-k]`:
// designs every wall of line.stationsFile, writes the results to
// line.resultsFile (standard output when empty) and returns the program's
// exit status. Runs without a display; argc and argv are there for the
// application object it needs.
int RunBatchCommand(int& argc, char** argv, const CommandLine& line);
