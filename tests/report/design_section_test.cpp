// The report's section of the wall designed to current practice as a
// checker reads it in the PDF (pdftotext, normalised as the report's other
// tests do and searched without blanks): the grid and its ranges, the cost
// model with its prices, each dimension with what governed it, and the
// quantities and cost beside the method's wall's, by hand.

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "design_file/design_file_format.h"
#include "report/calculation_report.h"
#include "report/report_pages.h"
#include "tests/report/report_fixtures.h"

namespace {

QString WithoutBlanks(QString text) {
  text.remove(QRegularExpression("\\s"));
  return text;
}

const QString kSectionStart = QStringLiteral("طراحیبهضوابطروز");

// The window's defaults with the footing 45 cm thick, the stem's top 30 cm
// and no key typed, and B, the toe and the stem's base as a design found
// them, concrete at 2 and steel at 0 a unit.
SavedDesign Designed() {
  SavedDesign design = DefaultDesign();
  const auto set = [&design](const char* key, const char* text) {
    design.check[CheckDatumIndex(key)] = text;
  };
  set("t_check_cm", "45");
  set("stem_top_cm", "30");
  set("key_depth_cm", "0");
  set("key_width_cm", "0");
  set("B_check_cm", "235");
  set("toe_check_cm", "55");
  set("stem_base_cm", "35");
  set("price_concrete", "2");
  set("price_steel", "0");
  design.designed[0] = true;  // B
  design.governing[0] = "sliding";
  design.designed[2] = true;  // toe
  design.governing[2] = "cost";
  design.designed[4] = true;  // stem base
  design.governing[4] = "range";
  return design;
}

}  // namespace

class DesignSectionTest : public QObject {
  Q_OBJECT

 private slots:
  void theDesignedWallBesideTheMethodsByHand();
  void noSectionWithoutADesignedDimension();

 private:
  // The report's text, without blanks, from the section's heading on ("" when
  // it has none).
  QString Section(const SavedDesign& design);
  QTemporaryDir scratch_;
};

QString DesignSectionTest::Section(const SavedDesign& design) {
  const CalculationReport report =
      MakeCalculationReport(design, NumberFormat{}, "wall.rwall", DesignFileBytes(design), {});
  const QString pdf = scratch_.filePath("report.pdf");
  if (!WriteReportPdf(pdf, report).isEmpty()) return {};
  QProcess process;
  process.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const QString text =
      WithoutBlanks(Normalised(QString::fromUtf8(process.readAllStandardOutput())));
  const qsizetype start = text.indexOf(kSectionStart);
  return start < 0 ? QString() : text.mid(start);
}

// Htot = 3 + 1.2 = 4.2 m. The designed wall, B 2.35, t 0.45, stem 0.30 /
// 0.35, no key: V = 2.35 x 0.45 + (0.30 + 0.35) / 2 x (4.2 - 0.45) = 1.0575
// + 1.21875 = 2.27625 m3, at 2 a m3 and steel free 4.5525. The method's,
// B 2.52, t 0.42, stem 0.30 / 0.42: V = 1.0584 + 0.36 x 3.78 = 2.4192 m3,
// 4.8384. B's range: 3 Htot = 1260 cm.
void DesignSectionTest::theDesignedWallBesideTheMethodsByHand() {
  const QString text = Section(Designed());
  QVERIFY2(!text.isEmpty(), "no section");
  for (const QString& part : {
           // The grid.
           QStringLiteral("مضربیاز5cm"),
           QStringLiteral("ضخامتبالایدیواراز20cm"),
           QStringLiteral("ضخامتپایدیوارتا150cm"),
           QStringLiteral("ضخامتپیاز30cmتا200cm"),
           QStringLiteral("1260cm"),
           QStringLiteral("عمق20cmتا150cm"),
           // The cost model and its prices.
           // (pdftotext sets a figure and its Latin unit in the other order.)
           QStringLiteral("7850"),
           QStringLiteral("بهایبتن2هرm3"),
           QStringLiteral("بهایفولاد0هر"),
           // The dimensions as designed and what governed them.
           QStringLiteral("235cm"),
           QStringLiteral("55cm"),
           QStringLiteral("35cm"),
           QStringLiteral("45cm"),
           QStringLiteral("طراحیشده"),
           QStringLiteral("ثابت،چنانکهنوشتهشده"),
           QStringLiteral("هزینه:دیواریکگامکوچکتر"),
           QStringLiteral("محدوده:یکگامکوچکتر"),
           // The quantities beside the method's wall's.
           QStringLiteral("2.42"),
           QStringLiteral("2.28"),
           QStringLiteral("4.84"),
           QStringLiteral("4.55"),
       }) {
    QVERIFY2(text.contains(WithoutBlanks(Normalised(part))), qPrintable(part + "\n" + text));
  }
  // Sliding governs B, by the check's own name and clause.
  QVERIFY2(text.contains(QStringLiteral("لغزش")), qPrintable(text));
}

void DesignSectionTest::noSectionWithoutADesignedDimension() {
  SavedDesign design = Designed();
  design.designed = {};
  QVERIFY(Section(design).isEmpty());
}

QTEST_MAIN(DesignSectionTest)
#include "design_section_test.moc"
