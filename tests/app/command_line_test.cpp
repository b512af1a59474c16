// The command line as a user types it: each way of running the program,
// and the mistakes it refuses before anything else happens.

#include "app/command_line.h"

#include <QCoreApplication>
#include <QTest>

#include "program_version.h"

Q_DECLARE_METATYPE(Command)

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void readsEachWayOfRunning_data();
  void readsEachWayOfRunning();
  void refusesMistakes_data();
  void refusesMistakes();
  void qtsOwnOptionsAreLeftForTheWindow();
  void helpNamesEveryOptionAndTheDesignFile();
  void versionIsTheProgramsNameVersionCopyrightAndLicence();
  void checkGoesWithTheBatch();
};

void CommandLineTest::readsEachWayOfRunning_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<Command>("command");
  QTest::addColumn<QString>("designFile");
  QTest::addColumn<QString>("reportFile");
  QTest::addColumn<QString>("stationsFile");
  QTest::addColumn<QString>("resultsFile");
  QTest::addColumn<bool>("smallestK");

  QTest::newRow("nothing: the window") << QStringList{} << Command::kWindow << ""
                                       << ""
                                       << ""
                                       << "" << false;
  QTest::newRow("a design to open") << QStringList{"wall.rwall"} << Command::kWindow << "wall.rwall"
                                    << ""
                                    << ""
                                    << "" << false;
  QTest::newRow("a design file named like an option, after --")
      << QStringList{"--", "--odd.rwall"} << Command::kWindow << "--odd.rwall"
      << ""
      << ""
      << "" << false;
  QTest::newRow("report") << QStringList{"--report", "out.pdf", "wall.rwall"} << Command::kReport
                          << "wall.rwall"
                          << "out.pdf"
                          << ""
                          << "" << false;
  QTest::newRow("report, design first, option with =")
      << QStringList{"wall.rwall", "--report=out.pdf"} << Command::kReport << "wall.rwall"
      << "out.pdf"
      << ""
      << "" << false;
  QTest::newRow("batch to standard output")
      << QStringList{"--batch", "stations.csv"} << Command::kBatch << ""
      << ""
      << "stations.csv"
      << "" << false;
  QTest::newRow("batch to a file with the smallest factor")
      << QStringList{"--smallest-k", "--batch", "stations.csv", "--output", "results.csv"}
      << Command::kBatch << ""
      << ""
      << "stations.csv"
      << "results.csv" << true;
  QTest::newRow("help") << QStringList{"--help"} << Command::kHelp << ""
                        << ""
                        << ""
                        << "" << false;
  QTest::newRow("version, short") << QStringList{"-v"} << Command::kVersion << ""
                                  << ""
                                  << ""
                                  << "" << false;
}

void CommandLineTest::readsEachWayOfRunning() {
  QFETCH(QStringList, arguments);
  QFETCH(Command, command);
  QFETCH(QString, designFile);
  QFETCH(QString, reportFile);
  QFETCH(QString, stationsFile);
  QFETCH(QString, resultsFile);
  QFETCH(bool, smallestK);
  arguments.prepend("/usr/bin/retaining_wall");
  const CommandLine line = ParseCommandLine(arguments);
  QCOMPARE(line.command, command);
  QCOMPARE(line.designFile, designFile);
  QCOMPARE(line.reportFile, reportFile);
  QCOMPARE(line.stationsFile, stationsFile);
  QCOMPARE(line.resultsFile, resultsFile);
  QCOMPARE(line.smallestK, smallestK);
}

void CommandLineTest::refusesMistakes_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("named");  // a word the message must hold

  QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "frobnicate";
  QTest::newRow("unknown word behind one dash, named whole")
      << QStringList{"-frobnicate"} << "'frobnicate'";
  QTest::newRow("report without its PDF") << QStringList{"--report"} << "report";
  QTest::newRow("report without a design") << QStringList{"--report", "out.pdf"} << "design file";
  QTest::newRow("report with two designs")
      << QStringList{"--report", "out.pdf", "a.rwall", "b.rwall"} << "design file";
  QTest::newRow("batch without its stations") << QStringList{"--batch"} << "batch";
  QTest::newRow("batch with a design file")
      << QStringList{"--batch", "s.csv", "wall.rwall"} << "no design file";
  QTest::newRow("report and batch together")
      << QStringList{"--report", "out.pdf", "--batch", "s.csv", "wall.rwall"} << "together";
  QTest::newRow("output without batch") << QStringList{"--output", "r.csv"} << "--batch";
  QTest::newRow("smallest-k without batch")
      << QStringList{"--smallest-k", "wall.rwall"} << "--batch";
  QTest::newRow("two designs for the window") << QStringList{"a.rwall", "b.rwall"} << "one";
  // A second value of an option would be dropped silently: one file would
  // be neither read nor written.
  QTest::newRow("two reports") << QStringList{"--report", "a.pdf", "--report=b.pdf", "wall.rwall"}
                               << "--report is given more than once";
  QTest::newRow("two batches") << QStringList{"--batch", "a.csv", "--batch", "b.csv"}
                               << "--batch is given more than once";
  QTest::newRow("two outputs") << QStringList{"--batch", "s.csv",    "--output",
                                              "a.csv",   "--output", "b.csv"}
                               << "--output is given more than once";
  QTest::newRow("an empty output")
      << QStringList{"--batch", "s.csv", "--output", ""} << "--output needs a file name";
  QTest::newRow("an empty output with =")
      << QStringList{"--batch", "s.csv", "--output="} << "--output needs a file name";
  // The word beside them is a command that would not run.
  QTest::newRow("a word after --help") << QStringList{"--help", "wall.rwall"} << "--help takes";
  QTest::newRow("help beside a batch")
      << QStringList{"-h", "--batch", "s.csv", "wall.rwall"} << "--help takes";
  QTest::newRow("a word after --version") << QStringList{"--version", "extra"} << "--version takes";
  QTest::newRow("version and help") << QStringList{"-v", "-h"} << "takes no other argument";
}

void CommandLineTest::refusesMistakes() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, named);
  arguments.prepend("retaining_wall");
  const CommandLine line = ParseCommandLine(arguments);
  QCOMPARE(line.command, Command::kMistake);
  QVERIFY2(line.text.contains(named), qPrintable(line.text));
  QVERIFY2(!line.text.trimmed().contains('\n'), qPrintable(line.text));
}

void CommandLineTest::qtsOwnOptionsAreLeftForTheWindow() {
  const CommandLine line =
      ParseCommandLine({"retaining_wall", "-platform", "offscreen", "-style=fusion", "-reverse",
                        "-qwindowtitle", "Wall", "wall.rwall"});
  QCOMPARE(line.command, Command::kWindow);
  QCOMPARE(line.designFile, QString("wall.rwall"));
  QCOMPARE(line.qtPlatform, QString("offscreen"));
  // Qt documents them; the help lists only the program's own.
  const QString help = ParseCommandLine({"retaining_wall", "--help"}).text;
  QVERIFY(!help.contains("platform"));
  QVERIFY(!help.contains("style"));
}

void CommandLineTest::helpNamesEveryOptionAndTheDesignFile() {
  const CommandLine line = ParseCommandLine({"/some/build/dir/retaining_wall", "--help"});
  for (const char* word : {"--help", "--version", "--report <OUT.pdf>", "--batch <STATIONS.csv>",
                           "--output <RESULTS.csv>", "--smallest-k", "DESIGN_FILE"}) {
    QVERIFY2(line.text.contains(word), word);
  }
  // The manual page is made from this text: it names the program, never the
  // path it was started from.
  QVERIFY(line.text.startsWith("Usage: retaining_wall "));
  QVERIFY(!line.text.contains("/some/build/dir"));
  QVERIFY(line.text.contains("retaining_wall --report OUT.pdf DESIGN_FILE"));
}

void CommandLineTest::versionIsTheProgramsNameVersionCopyrightAndLicence() {
  const CommandLine line = ParseCommandLine({"retaining_wall", "--version"});
  const QStringList lines = line.text.split('\n');
  QCOMPARE(lines.value(0), QString("retaining_wall %1").arg(kProgramVersion));
  // As the LICENSE file has them: its title "MIT License" and its
  // copyright line, with GNU's "(C)".
  QCOMPARE(lines.value(1), QString("Copyright (C) 2026 The Cantilever Wall Designer contributors"));
  QCOMPARE(lines.value(2), QString("License MIT: <https://spdx.org/licenses/MIT.html>."));
  QVERIFY(line.text.endsWith("There is NO WARRANTY, to the extent permitted by law.\n"));
}

// --check adds the check to current practice to a batch, and to nothing else.
void CommandLineTest::checkGoesWithTheBatch() {
  const CommandLine checked =
      ParseCommandLine({"retaining_wall", "--batch", "s.csv", "--check", "--smallest-k"});
  QCOMPARE(checked.command, Command::kBatch);
  QVERIFY(checked.check);
  QVERIFY(checked.smallestK);
  QVERIFY(!ParseCommandLine({"retaining_wall", "--batch", "s.csv"}).check);
  const CommandLine alone = ParseCommandLine({"retaining_wall", "--check", "wall.rwall"});
  QCOMPARE(alone.command, Command::kMistake);
  QVERIFY2(alone.text.contains("--batch"), qPrintable(alone.text));
  const QString help = ParseCommandLine({"retaining_wall", "--help"}).text;
  QVERIFY(help.contains("--check"));
  QVERIFY(help.contains("[--smallest-k] [--check]"));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
