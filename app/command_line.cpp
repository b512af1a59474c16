#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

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
  const QString usage =
      QString(
          "Usage: %1 [DESIGN_FILE]\n"
          "  or:  %1 --report OUT.pdf DESIGN_FILE\n"
          "  or:  %1 [--schedule OUT.csv] [--dxf OUT.dxf] [--svg OUT.svg] DESIGN_FILE\n"
          "  or:  %1 --batch STATIONS.csv [--output RESULTS.csv] [--smallest-k] [--check] "
          "[--design]\n"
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

// The version as GNU programs give it: the name and version, then the
// copyright and the licence.
QString VersionText() {
  return QString(
             "%1 %2\n%3\nLicense %4: <https://spdx.org/licenses/%4.html>.\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n")
      .arg(kProgramName, kProgramVersion, kProgramCopyright, kProgramLicence);
}

// The first of `names` given twice, or "": the parser would keep the last
// value silently, and the other file would be neither read nor written.
QString RepeatedOption(const QCommandLineParser& parser, const QStringList& names) {
  for (const QString& name : names) {
    if (parser.values(name).size() > 1) return name;
  }
  return {};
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
  const QCommandLineOption check(
      "check",
      "With --batch: check each wall to current practice (ACI 318-19, IBC 2021) too, with the "
      "check's data from optional columns, and add its columns before notice, the wall's "
      "concrete_m3, steel_kg and cost among them.");
  const QCommandLineOption design(
      "design",
      "With --batch: design each wall to current practice, the least-cost wall of a 5 cm grid "
      "that passes every check (the check's dimension columns fix dimensions; optional "
      "columns price_concrete and price_steel), and add its columns before notice.");
  const QCommandLineOption schedule(
      "schedule",
      "Write the bar schedule of DESIGN_FILE's wall, detailed to ACI 318-19, to OUT.csv and exit.",
      "OUT.csv");
  const QCommandLineOption dxf(
      "dxf", "Write the detailed section of DESIGN_FILE's wall to OUT.dxf (AutoCAD 2000, mm).",
      "OUT.dxf");
  const QCommandLineOption svg(
      "svg", "Write the detailed section of DESIGN_FILE's wall to OUT.svg.", "OUT.svg");
  parser.addOptions(
      {help, version, report, batch, output, smallestK, check, design, schedule, dxf, svg});
  // Qt's options are words behind one dash ("-platform"), not letters run
  // together.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AddQtOptions(parser);
  parser.addPositionalArgument(
      "DESIGN_FILE", "A design file (.rwall) to open in the window, or the design to report on.",
      "[DESIGN_FILE]");

  if (!parser.parse(arguments)) return Mistake(parser.errorText());

  CommandLine line;
  if (parser.isSet(help) || parser.isSet(version)) {
    // A word beside them is a command the user meant and that would not run.
    if (arguments.size() > 2) {
      return Mistake(
          QString("%1 takes no other argument.").arg(parser.isSet(help) ? "--help" : "--version"));
    }
    line.command = parser.isSet(help) ? Command::kHelp : Command::kVersion;
    line.text = parser.isSet(help) ? WithUsage(parser.helpText()) : VersionText();
    return line;
  }
  if (const QString repeated =
          RepeatedOption(parser, {"report", "batch", "output", "schedule", "dxf", "svg"});
      !repeated.isEmpty()) {
    return Mistake(QString("--%1 is given more than once.").arg(repeated));
  }
  if (parser.isSet(output) && parser.value(output).isEmpty()) {
    return Mistake(
        "--output needs a file name; without --output the results go to standard "
        "output.");
  }

  const QStringList files = parser.positionalArguments();
  if (parser.isSet(report) && parser.isSet(batch)) {
    return Mistake("--report and --batch cannot be used together.");
  }
  if (!parser.isSet(batch) && (parser.isSet(output) || parser.isSet(smallestK))) {
    return Mistake("--output and --smallest-k go with --batch.");
  }
  if (!parser.isSet(batch) && parser.isSet(check)) return Mistake("--check goes with --batch.");
  if (!parser.isSet(batch) && parser.isSet(design)) return Mistake("--design goes with --batch.");
  const bool exports = parser.isSet(schedule) || parser.isSet(dxf) || parser.isSet(svg);
  if (exports && (parser.isSet(report) || parser.isSet(batch))) {
    return Mistake("--schedule, --dxf and --svg go without --report and --batch.");
  }
  if (exports) {
    if (files.size() != 1)
      return Mistake("--schedule, --dxf and --svg need one design file: --dxf OUT.dxf DESIGN_FILE");
    for (const auto& [option, value] :
         {std::pair{&schedule, &line.scheduleFile}, std::pair{&dxf, &line.dxfFile},
          std::pair{&svg, &line.svgFile}}) {
      if (!parser.isSet(*option)) continue;
      *value = parser.value(*option);
      if (value->isEmpty())
        return Mistake(QString("--%1 needs a file name.").arg(option->names().first()));
    }
    line.command = Command::kExport;
    line.designFile = files.first();
    return line;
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
    line.check = parser.isSet(check);
    line.design = parser.isSet(design);
    return line;
  }
  if (files.size() > 1) return Mistake("The window opens one design file at a time.");
  line.command = Command::kWindow;
  if (!files.isEmpty()) line.designFile = files.first();
  line.qtPlatform = parser.value("platform");
  line.qtDisplay = parser.value("display");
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
      // A full disk or a closed standard output is told, as a failed batch
      // write is: a script must not take a text it never got.
      errno = 0;
      if (std::fputs(line.text.toUtf8().constData(), stdout) < 0 || std::fflush(stdout) != 0 ||
          std::ferror(stdout)) {
        std::fprintf(stderr, "%s: standard output cannot be written: %s\n", kProgramName,
                     std::strerror(errno != 0 ? errno : EIO));
        return 2;
      }
      return 0;
    case Command::kMistake:
      std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", kProgramName,
                   qPrintable(line.text), kProgramName);
      return 2;
    case Command::kWindow:
    case Command::kReport:
    case Command::kBatch:
    case Command::kExport:
      break;
  }
  return 0;
}
