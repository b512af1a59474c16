#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "program_version.h"

namespace {

CommandLine Mistake(const QString& what) {
  CommandLine line;
  line.command = Command::kMistake;
  line.text = what;
  return line;
}

// Qt's usage line names the program by the path it was started with; the
// manual page is made from this text, so it names the program and gives
// one line for each way of running it.
QString WithUsage(const QString& helpText) {
  const QString name = kProgramName;
  const QString usage = QString(
                            "Usage: %1 [DESIGN_FILE]\n"
                            "  or:  %1 --report OUT.pdf DESIGN_FILE\n"
                            "  or:  %1 --batch STATIONS.csv [--output RESULTS.csv] [--smallest-k]\n"
                            "  or:  %1 --help | --version\n\n")
                            .arg(name);
  return usage + helpText.mid(helpText.indexOf('\n') + 1);
}

// The options every Qt program takes (QGuiApplication's and QApplication's),
// left in the arguments for the window's QApplication to act on. Known here
// so that they are not refused as unknown, and hidden from the help.
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "display", "geometry", "session", "style", "stylesheet"}) {
    QCommandLineOption option(name, {}, "value");
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount"}) {
    QCommandLineOption option(name);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Designs a reinforced-concrete cantilever retaining wall: proportions the footing, checks "
      "overturning, the middle third, bearing and sliding, and designs the steel of the heel, "
      "the toe and the stem. Without options it opens the window (in Persian); --report and "
      "--batch work without a display.");
  const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
  const QCommandLineOption version({"v", "version"},
                                   "Show the program's name and version and exit.");
  const QCommandLineOption report(
      "report", "Write the calculation report of DESIGN_FILE to OUT.pdf (A4, PDF) and exit.",
      "OUT.pdf");
  const QCommandLineOption batch(
      "batch",
      "Design every wall of STATIONS.csv (a header row, then one wall a row) and write one row "
      "of results for each.",
      "STATIONS.csv");
  const QCommandLineOption output(
      "output", "With --batch: write the results to RESULTS.csv instead of standard output.",
      "RESULTS.csv");
  const QCommandLineOption smallestK(
      "smallest-k",
      "With --batch: add the column smallest_k, the smallest size factor that passes.");
  parser.addOptions({help, version, report, batch, output, smallestK});
  // Qt's options are words behind one dash ("-platform"), not letters run
  // together.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AddQtOptions(parser);
  parser.addPositionalArgument(
      "DESIGN_FILE", "A design file (.rwall) to open in the window, or the design to report on.",
      "[DESIGN_FILE]");

  if (!parser.parse(arguments)) return Mistake(parser.errorText());

  CommandLine line;
  if (parser.isSet(help)) {
    line.command = Command::kHelp;
    line.text = WithUsage(parser.helpText());
    return line;
  }
  if (parser.isSet(version)) {
    line.command = Command::kVersion;
    line.text = QString("%1 %2\n").arg(kProgramName, kProgramVersion);
    return line;
  }

  const QStringList files = parser.positionalArguments();
  if (parser.isSet(report) && parser.isSet(batch)) {
    return Mistake("--report and --batch cannot be used together.");
  }
  if (!parser.isSet(batch) && (parser.isSet(output) || parser.isSet(smallestK))) {
    return Mistake("--output and --smallest-k go with --batch.");
  }
  if (parser.isSet(report)) {
    if (files.size() != 1)
      return Mistake("--report needs one design file: --report OUT.pdf DESIGN_FILE");
    line.command = Command::kReport;
    line.reportFile = parser.value(report);
    line.designFile = files.first();
    return line;
  }
  if (parser.isSet(batch)) {
    if (!files.isEmpty())
      return Mistake("--batch reads its walls from STATIONS.csv and takes no design file.");
    line.command = Command::kBatch;
    line.stationsFile = parser.value(batch);
    line.resultsFile = parser.value(output);
    line.smallestK = parser.isSet(smallestK);
    return line;
  }
  if (files.size() > 1) return Mistake("The window opens one design file at a time.");
  line.command = Command::kWindow;
  if (!files.isEmpty()) line.designFile = files.first();
  line.qtPlatform = parser.value("platform");
  return line;
}

CommandLine ReadCommandLine(int& argc, char** argv) {
  const QCoreApplication application(argc, argv);
  return ParseCommandLine(QCoreApplication::arguments());
}

int ReportCommandLine(const CommandLine& line) {
  switch (line.command) {
    case Command::kHelp:
    case Command::kVersion:
      std::fputs(qPrintable(line.text), stdout);
      return 0;
    case Command::kMistake:
      std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", kProgramName,
                   qPrintable(line.text), kProgramName);
      return 2;
    case Command::kWindow:
    case Command::kReport:
    case Command::kBatch:
      break;
  }
  return 0;
}
