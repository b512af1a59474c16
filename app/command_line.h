#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do. Read before any window or display is
// made, so that help, the version, the report and the batch run without a
// display.
enum class Command {
  kWindow,   // the window, with an optional design file to open
  kReport,   // --report OUT.pdf DESIGN_FILE
  kBatch,    // --batch STATIONS.csv [--output RESULTS.csv] [--smallest-k] [--check]
  kExport,   // --schedule OUT.csv, --dxf OUT.dxf, --svg OUT.svg (one or more) DESIGN_FILE
  kHelp,     // -h, --help
  kVersion,  // -v, --version
  kMistake,  // arguments that make no sense: `text` says why
};

struct CommandLine {
  Command command = Command::kWindow;
  QString designFile;    // the window's design to open at start, or the report's design
  QString reportFile;    // --report: the PDF to write
  QString scheduleFile;  // --schedule: the bar schedule's CSV to write; empty when not asked
  QString dxfFile;       // --dxf: the section's DXF
  QString svgFile;       // --svg: the section's SVG
  QString stationsFile;  // --batch: the CSV of walls to design
  QString resultsFile;   // --output: where the batch's results go; empty for standard output
  bool smallestK = false;
  bool check = false;   // --check: the batch checks each wall to current practice too
  bool design = false;  // --design: the batch designs each wall to current practice too
  QString qtPlatform;   // Qt's own -platform, which the window's QApplication takes
  QString qtDisplay;    // Qt's own -display: the X11 display the window goes to
  QString text;         // the help text, the version line, or what is wrong
};

// Reads the arguments, the program's path first. A QCoreApplication must
// exist (the help text takes the program's name from it).
CommandLine ParseCommandLine(const QStringList& arguments);

// Makes a QCoreApplication just long enough to read the arguments: no
// window, no display, no font is touched.
CommandLine ReadCommandLine(int& argc, char** argv);

// Prints what a kHelp, kVersion or kMistake line has to say and returns the
// exit status: 0 for help and the version, 2 for a mistake.
int ReportCommandLine(const CommandLine& line);
