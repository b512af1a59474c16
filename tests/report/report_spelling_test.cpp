// The report's own Persian as Persian writes it: Persian ی and ک, never the
// Arabic; the zero-width non-joiner where Persian writes one (می‌شود, never
// «می شود»); Latin digits in every figure and formula, as the window's
// boxes have them. Read from the report's text as it is set and from the
// PDF's text (its drawings' words too) through pdftotext.

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <map>

#include "design_file/design_file_format.h"
#include "practice_check/check_data.h"
#include "report/calculation_report.h"
#include "report/report_pages.h"
#include "report/report_text.h"
#include "tests/report/report_fixtures.h"

namespace {

// What in `text` is not spelled as Persian writes it, one finding a line.
QString Misspelt(const QString& text) {
  const struct {
    const char* what;
    QRegularExpression pattern;
  } rules[] = {
      {"Arabic yeh or kaf", QRegularExpression("[\\x{064A}\\x{0643}]")},
      {"Persian or Arabic-Indic digit",
       QRegularExpression("[\\x{06F0}-\\x{06F9}\\x{0660}-\\x{0669}]")},
      // The prefix and the plural apart from their word by a blank.
      {"a blank for the non-joiner",
       QRegularExpression("(?<![\\x{0600}-\\x{06FF}\\x{200C}])ن?می (?=[\\x{0600}-\\x{06FF}])|"
                          "[\\x{0600}-\\x{06FF}] ها(ی|یی)?(?![\\x{0600}-\\x{06FF}])")},
  };
  QString found;
  for (const auto& rule : rules) {
    for (const auto& match : rule.pattern.globalMatch(text)) {
      found +=
          QString("%1: «%2»\n")
              .arg(rule.what, text.mid(std::max<qsizetype>(0, match.capturedStart() - 20), 50));
    }
  }
  return found;
}

QString PdfText(const QString& pdf) {
  QProcess process;
  process.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class ReportSpellingTest : public QObject {
  Q_OBJECT

 private slots:
  void reportIsSpelledAsPersianWritesIt_data();
  void reportIsSpelledAsPersianWritesIt();

 private:
  QTemporaryDir scratch_;
};

void ReportSpellingTest::reportIsSpelledAsPersianWritesIt_data() {
  QTest::addColumn<SavedDesign>("design");
  SavedDesign defaults = DefaultDesign();
  defaults.barDiameterMm = 12;
  defaults.project = {"کمربندی شمالی", "دیوار 2", "م. کریمی", "ی. یکتا", "1", ""};
  QTest::newRow("complete, bars") << defaults;
  QTest::newRow("shear key") << DefaultDesign({{"mu", "0.2"}});
  QTest::newRow("bearing fails") << DefaultDesign({{"qa", "0.4"}});
  QTest::newRow("refused input") << DefaultDesign({{"H", "x"}});
  SavedDesign quake = DefaultDesign({{"phi", "30"}});
  for (const auto& [key, text] :
       std::map<std::string, QString>{{"kh", "0.2"},
                                      {"hw", "1"},
                                      {"backfill_cohesion", "tension_crack"},
                                      {"passive", "counted"}}) {
    quake.check[CheckDatumIndex(key)] = text;
  }
  QTest::newRow("earthquake and water") << quake;
}

void ReportSpellingTest::reportIsSpelledAsPersianWritesIt() {
  QFETCH(SavedDesign, design);
  const CalculationReport report = MakeCalculationReport(
      design, NumberFormat{}, "wall 2.rwall", DesignFileBytes(design), QDate(2026, 3, 21));
  QTextDocument document;
  document.setHtml(ReportHtml(report));
  const QString set =
      document.toPlainText() + "\n" + PageHeaderText(report) + "\n" + PageFooterText(1, 3);
  QVERIFY(!document.toPlainText().isEmpty());
  QString found = Misspelt(set);

  const QString pdf = scratch_.filePath("report.pdf");
  QCOMPARE(WriteReportPdf(pdf, report), QString());
  const QString printed = Normalised(PdfText(pdf));
  QVERIFY(!printed.isEmpty());
  // The PDF gives the letters as presentation forms, folded back to their
  // letters; its non-joiners are dropped, so the letters and digits only.
  for (const QString& line : Misspelt(printed).split('\n')) {
    if (!line.startsWith("a blank")) found += line;
  }
  QVERIFY2(found.isEmpty(), qPrintable(found));
}

QTEST_MAIN(ReportSpellingTest)
#include "report_spelling_test.moc"
