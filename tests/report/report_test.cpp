// The calculation report as a checker reads it: the PDF's text through
// pdftotext (poppler-utils), which gives Persian as presentation forms
// wrapped in direction marks, so the text is normalised (NFKC, without
// U+200C, U+202A to U+202E and U+2066 to U+2069) before it is searched.

#include <sys/resource.h>

#include <QApplication>
#include <QCalendar>
#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <map>

#include "design/box_names.h"
#include "design/messages.h"
#include "design/notices.h"
#include "design/project_fields.h"
#include "design_file/design_file_format.h"
#include "practice_check/practice_words.h"
#include "program_version.h"
#include "report/calculation_report.h"
#include "report/report_method.h"
#include "report/report_pages.h"
#include "report/report_text.h"
#include "report/window_report.h"
#include "tests/report/report_fixtures.h"
#include "ui/desktop/ui_fonts.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/widget_boxes.h"

namespace {

// The window's defaults as a design file keeps them.
SavedDesign Design(const std::map<QString, QString>& changes, std::optional<int> barDiameterMm) {
  SavedDesign design = DefaultDesign(changes);
  design.barDiameterMm = barDiameterMm;
  return design;
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    qWarning() << program << arguments << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString WithoutBlanks(QString text) {
  text.remove(QRegularExpression("\\s"));
  return text;
}

QString U(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// How `html`, laid out right to left at `width` points in the report's
// font, as its pages lay it out, sets its formulas: "" when each reads left
// to right on every line, else where one does not. A formula alone in its
// cell is a left-to-right paragraph, whose lines read left to right however
// they wrap; a formula in a Persian sentence is a left-to-right run (between
// U+2066 and U+2069, or U+202A and U+202C) that may not wrap at a space:
// there, the text layout sets the next line's head ("6000)", no letter of
// its own) right to left, its bracket turned round. A formula has an "=",
// a "*" or a "<". `ltrParagraphs` counts the paragraphs left to right.
QString FormulasWrongIn(const QString& html, double width, int& ltrParagraphs) {
  QTextDocument document;
  document.setDefaultFont(MakeFont({9, false, Script::Persian}));
  QTextOption option = document.defaultTextOption();
  option.setTextDirection(Qt::RightToLeft);
  document.setDefaultTextOption(option);
  document.setHtml(html);
  document.setTextWidth(width);
  document.size();  // lays every block out
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    if (!text.isEmpty() && layout->lineCount() == 0) return "not laid out: " + text;
    if (block.blockFormat().layoutDirection() == Qt::LeftToRight) {
      ++ltrParagraphs;
      continue;
    }
    // Each character's formula: the left-to-right run it stands in, when
    // the run has an operator (a figure with its unit or a name may wrap).
    std::vector<bool> inFormula(static_cast<std::size_t>(text.size()), false);
    for (int i = 0; i < text.size(); ++i) {
      if (text[i] != QChar(0x2066) && text[i] != QChar(0x202A)) continue;
      int end = i + 1;
      while (end < text.size() && text[end] != QChar(0x2069) && text[end] != QChar(0x202C)) ++end;
      const QString run = text.mid(i, end - i);
      const bool formula = run.contains('=') || run.contains('*') || run.contains('<');
      for (int j = i + 1; j < end; ++j) inFormula[static_cast<std::size_t>(j)] = formula;
      i = end;
    }
    for (int l = 1; l < layout->lineCount(); ++l) {
      const int start = layout->lineAt(l).textStart();
      if (inFormula[static_cast<std::size_t>(start)] && text[start - 1].isSpace())
        return QString("width %1: \"%2\" wraps at its space before \"%3\"")
            .arg(width)
            .arg(text, text.mid(start, 12));
    }
  }
  return {};
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT

 private slots:
  void textOfThePdf_data();
  void textOfThePdf();
  void sheetOfThePdf_data();
  void sheetOfThePdf();
  void stoppedDesignPrintsWhatItsRunComputed();
  void noPageIsMostlyEmpty_data();
  void noPageIsMostlyEmpty();
  void aTableRunOnRepeatsItsHeader();
  void aRowStandsWholeOnItsPage_data();
  void noTextInThePagesMargins_data() { noPageIsMostlyEmpty_data(); }
  void noTextInThePagesMargins();
  void aRowStandsWholeOnItsPage();
  void tablesStandRightToLeft();
  void theFirstPageSumsTheWallUp();
  void methodStatesTheConstantsOfItsArithmetic();
  void formulasReadLeftToRightOnEveryLine_data();
  void formulasReadLeftToRightOnEveryLine();
  void checkToCurrentPracticeAfterTheMethod();
  void areasAtTheirBoxesPrecision();
  void barCalculatorSaysWhichSpacingGoverns_data();
  void barCalculatorSaysWhichSpacingGoverns();
  void unusualAndRefusedDataAreNamed_data();
  void unusualAndRefusedDataAreNamed();
  void vectorWithEmbeddedFonts();
  void printedOnAPrinterAsInThePdf();
  void windowReportIsAFreshRunInTheUsersFormat();
  void windowExportCutShortLeavesTheEarlierFile();
  void windowShortcutsExportAndPrint();
  void exportAndPrintUseQtsOwnDialogs();

 private:
  QTemporaryDir scratch_;
};

void ReportTest::textOfThePdf_data() {
  QTest::addColumn<SavedDesign>("design");
  QTest::addColumn<QStringList>("figures");  // from the worked figures of the method
  // The defaults: B, t, heel and toe of 252, 42, 126 and 84 cm, 3.63 cm2/m
  // in the heel, the stem 1.28, 4.72 and 8.67, horizontal steel 6 and 3,
  // FSs about 4.05 (no key); 12 mm bars for 5 cm2/m.
  QTest::newRow("defaults") << Design({}, 12)
                            << QStringList{"252cm",     "42cm",      "126cm",     "84cm",
                                           "3.63cm2/m", "1.28cm2/m", "4.72cm2/m", "8.67cm2/m",
                                           "6cm2/m",    "3cm2/m",    "4.05",      "T12"};
  // mu = 0.2: FSs below 1.5 and a key of 27 cm.
  QTest::newRow("shear key") << Design({{"mu", "0.2"}}, std::nullopt)
                             << QStringList{"252cm", "3.63cm2/m", "27cm", "<1.5",
                                            WithoutBlanks(U(wall_text::MsgShearKey))};
  // qa = 0.4: bearing fails and nothing after it is reached.
  QTest::newRow("bearing fails") << Design({{"qa", "0.4"}}, std::nullopt)
                                 << QStringList{WithoutBlanks(U(wall_text::MsgStability))};
}

void ReportTest::textOfThePdf() {
  QFETCH(SavedDesign, design);
  QFETCH(QStringList, figures);
  const QByteArray bytes = DesignFileBytes(design);
  const QDate date(2026, 3, 21);  // 1 Farvardin 1405
  const CalculationReport report =
      MakeCalculationReport(design, NumberFormat{}, "wall 7.rwall", bytes, date);
  const QString pdf = scratch_.filePath("report.pdf");
  QCOMPARE(WriteReportPdf(pdf, report), QString());
  const QString text = Normalised(Run("pdftotext", {"-enc", "UTF-8", pdf, "-"}));
  QVERIFY(!text.isEmpty());
  const QString joined = WithoutBlanks(text);
  const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);

  // The header: the program and its version, both dates, the file and the
  // first 12 hex digits of the SHA-256 of its bytes.
  const QString hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(12);
  for (const QString& part :
       {QString(kProgramName), QString(kProgramVersion), hash, QString("1405/01/01"),
        QString("2026/03/21"), QString("wall7.rwall")}) {
    QVERIFY2(joined.contains(part), qPrintable(part));
  }
  // The inputs as typed.
  for (const QString& input : design.inputs) QVERIFY2(words.contains(input), qPrintable(input));
  for (const QString& figure : figures) QVERIFY2(joined.contains(figure), qPrintable(figure));

  // Every check: its name, each figure of its formula, and its verdict.
  const QRegularExpression number("-?[0-9]+(\\.[0-9]+)?");
  int passed = 0, failed = 0, keyNeeded = 0, notReached = 0;
  for (const CheckRow& row : CheckRows(report.record)) {
    // The inputs stand once, in their table; the checks say only whether
    // each lies in its range (sheetOfThePdf).
    if (!CheckEntryOf(row.id).box.empty()) continue;
    const QString name = WithoutBlanks(Normalised(U(CheckName(row.id))));
    QVERIFY2(joined.contains(name), qPrintable(name));
    const QString formula = U(CheckFormula(report.record, row, NumberFormat{}));
    for (const auto& match : number.globalMatch(formula)) {
      QVERIFY2(words.join(' ').contains(match.captured()),
               qPrintable(formula + " : " + match.captured()));
    }
    passed += row.verdict == Verdict::Passed;
    failed += row.verdict == Verdict::Failed && row.id != CheckId::Sliding;
    keyNeeded += row.verdict == Verdict::Failed && row.id == CheckId::Sliding;
    notReached += row.verdict == Verdict::NotReached;
  }
  // The verdicts in the words the report prints; "برقرار" stands in
  // "برقرار نیست" too.
  // The method's checks only: the check to current practice, after them,
  // says its verdicts in the same words.
  // (After the summary on the first page, which names both verdicts: from the data on.)
  const qsizetype inputs =
      joined.indexOf(WithoutBlanks(Normalised(QStringLiteral("داده‌های طراحی"))));
  const QString method = joined.mid(inputs, joined.indexOf("ACI318-19,IBC2021") - inputs);
  const auto times = [&](const char* verdict) {
    return static_cast<int>(method.count(WithoutBlanks(Normalised(QString::fromUtf8(verdict)))));
  };
  QCOMPARE(U(VerdictWords({CheckId::Overturning, Verdict::Passed})), QString("برقرار"));
  QCOMPARE(U(VerdictWords({CheckId::Overturning, Verdict::Failed})), QString("برقرار نیست"));
  QCOMPARE(U(VerdictWords({CheckId::Sliding, Verdict::Failed})), QString("زبانه برشی لازم"));
  QCOMPARE(U(VerdictWords({CheckId::Overturning, Verdict::NotReached})), QString("بررسی نشد"));
  QCOMPARE(times("برقرار نیست"), failed);
  QCOMPARE(times("برقرار") - failed, passed);
  QCOMPARE(times("زبانه برشی لازم"), keyNeeded);
  QCOMPARE(times("بررسی نشد"), notReached);
}

namespace {

// The six project fields in their order: project, wall, designer, checker,
// revision, note.
using Project = std::array<QString, kProjectFields.size()>;

// The report's PDF as pdftotext gives it, normalised, and its page count.
struct PdfText {
  QString text;    // normalised
  QString joined;  // without blanks
  int pages = 0;
};

}  // namespace

void ReportTest::sheetOfThePdf_data() {
  QTest::addColumn<SavedDesign>("design");
  QTest::addColumn<QStringList>("project");
  QTest::addColumn<QStringList>("derived");  // the loads' figures, from a hand calculation
  // The defaults, by hand (Htot = 3 + 1.2 = 4.2 m in single precision):
  // phiRad = (3.14/180) x 35 = 0.611, sin 0.611 = 0.5732, Ka = (1 -
  // 0.5732)/(0.5732 + 1) = 0.271; gammaKg = 1700, 1700 x 0.271 = 461 < 480
  // so Kg = 480; pa = 480 x 4.2 = 2016; c10 = 2, cT = (2 + 2) x 1000 x
  // sqrt(0.271) = 4000 x 0.5208 = 2083; Ps = max(0 x 4.2 - 2083, 0) = 0;
  // Pa = 2016 x 4.2 x 0.5 - 2083 = 4233.6 - 2083.1 = 2150.5, shown 2151;
  // MO = 2151 x 4.2 / 3 = 3011; L0 = sqrt(2 x 3011 / (1700 x 4.2)) =
  // sqrt(0.8433) = 0.918; Bt = Int(1.5 x 0.918) = 1; Bmin = 0.6 x 4.2 =
  // 2.52 = B. The weights: W1 = 1700 x 3.78 x (1.68 - 0.3) = 8868, W2 =
  // 0.15 x 3.78 x 700 = 397, W3 = 2.52 x 0.42 x 2400 = 2540, W4 = 0.3 x
  // 3.78 x 2400 = 2722; sumW = 14527; the arms 0.69, 1.34, 1.26, 1.44;
  // sumWx = 6119 + 532 + 3201 + 3919 = 13770; xbar = 13770/14527 = 0.948;
  // MR = 14527 x (2.52 - 0.948) = 22836; xR = (13770 + 3011)/14527 = 1.16;
  // e = 1.16 - 1.26 = -0.105. (pdftotext reads the closing bracket at a
  // wrapped formula's end into the line below, so some end before it.)
  const QStringList defaults{"max(1700*0.271,480",
                             "max(461,480",
                             "2016",
                             "2083",
                             "max(0*4.2-2083,0)",
                             "2151",
                             "3011",
                             "0.918",
                             "Int(1.5*0.918*1",
                             "0.6*4.2",
                             "max(1,2.52",
                             "8868",
                             "397",
                             "2540",
                             "2722",
                             "14527",
                             "13770",
                             "0.948",
                             "22836",
                             "-0.105"};
  QTest::newRow("defaults") << Design({}, 12) << QStringList() << defaults;
  // mu = 0.2: the same loads; Fr = 0.2 x 14527 = 2905 and FSs = 2905/2151 =
  // 1.35: a key of Int((2/3) x 100 x 0.42) = 27 cm.
  QTest::newRow("shear key") << Design({{"mu", "0.2"}}, std::nullopt) << QStringList()
                             << (QStringList(defaults) << "2905"
                                                       << "1.35"
                                                       << "27cm");
  // qa = 0.4: the same loads; bearing fails at 0.72 > 0.4.
  QTest::newRow("bearing fails") << Design({{"qa", "0.4"}}, std::nullopt) << QStringList()
                                 << (QStringList(defaults) << "0.72>qa=0.4");
  // q = 1 with c = 0: hs = 1000/1700 = 0.588, ps = 480 x 0.588 = 282, cT =
  // 0; Ps = 282 x 4.2 = 1186; Pa = 2016 x 4.2 x 0.5 = 4234; MO = 1186 x 4.2
  // x 0.5 + 4234 x 4.2 / 3 = 2490 + 5927 = 8417; L0 = sqrt(2 x 8417 /
  // (1700 x (4.2 + 0.588))) = sqrt(2.066) = 1.44, Bt = Int(2.16) = 2.
  QTest::newRow("project fields") << Design({{"q", "1"}, {"c", "0"}}, 12)
                                  << QStringList{"Northway",  "Station 12", "M. Ahmadi",
                                                 "A. Rezaei", "rev-B",      "for checking"}
                                  << QStringList{"0.588", "282",  "1186",          "4234",
                                                 "8417",  "1.44", "Int(1.5*1.44*1"};
}

void ReportTest::sheetOfThePdf() {
  QFETCH(SavedDesign, design);
  QFETCH(QStringList, project);
  QFETCH(QStringList, derived);
  for (int i = 0; i < project.size(); ++i) design.project[static_cast<std::size_t>(i)] = project[i];
  const QByteArray bytes = DesignFileBytes(design);
  const CalculationReport report =
      MakeCalculationReport(design, NumberFormat{}, "wall 7.rwall", bytes, QDate(2026, 3, 21));
  const QString pdf = scratch_.filePath("sheet.pdf");
  QCOMPARE(WriteReportPdf(pdf, report), QString());
  const QString joined = WithoutBlanks(Normalised(Run("pdftotext", {"-enc", "UTF-8", pdf, "-"})));
  const QRegularExpression pagesLine("Pages:\\s+(\\d+)");
  const int pages = pagesLine.match(Run("pdfinfo", {pdf})).captured(1).toInt();
  QVERIFY(pages >= 2);

  // Every page: its header line (the file and the hash; the first page
  // also has them in its table) and its footer "page N of M" (which
  // pdftotext may give in either direction).
  const QString hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(12);
  QCOMPARE(joined.count(hash), pages + 1);
  const QRegularExpression footer(
      QStringLiteral("صفحه\\s*(\\d+)\\s*از\\s*(\\d+)|(\\d+)\\s*از\\s*(\\d+)\\s*صفحه"));
  for (int page = 1; page <= pages; ++page) {
    const QString text =
        Normalised(Run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page),
                                     "-enc", "UTF-8", pdf, "-"}));
    QVERIFY2(text.contains(hash), qPrintable(QString::number(page)));
    QStringList found;
    for (const auto& match : footer.globalMatch(text)) {
      found << (match.captured(1).isEmpty() ? match.captured(4) + "/" + match.captured(3)
                                            : match.captured(1) + "/" + match.captured(2));
    }
    QVERIFY2(found == QStringList{QString("%1/%2").arg(page).arg(pages)},
             qPrintable(QString("page %1: %2").arg(page).arg(text.right(200))));
  }

  // The loads derived, with the run's numbers.
  for (const QString& figure : derived) QVERIFY2(joined.contains(figure), qPrintable(figure));

  // The method: its factors and constants as the arithmetic uses them.
  for (const char* constant :
       {"1.5", "1.4", "1.7", "0.9", "0.85", "2400", "6.5cm", "480", "3.14", "rhoMin=14/fy",
        "1.33*rho", "beta1=0.85", "0.0025", "Ld=0.06*1.4*Ab*fy/sqrt(fc", "(0.0798/10)*fy", "1cm"}) {
    QVERIFY2(joined.contains(constant), constant);
  }
  // The two departures, named as such.
  QCOMPARE(joined.count(WithoutBlanks(QStringLiteral("انحراف از روش:"))), 2);
  QVERIFY(joined.contains("|e|<=B/6"));
  QVERIFY(joined.contains("max(qmax,qmin)/10000<=qa"));

  // The inputs once: their rows leave the checks, which say in one line
  // that every datum lies in its range.
  QVERIFY(joined.contains(WithoutBlanks(Normalised(
      QStringLiteral("همه داده‌ها در بازه فیزیکی خود هستند")))));
  // No row of the checks' table is an input's: its formula ("qa = 2.4",
  // which may also end a wrapped line of the bearing check) in a cell.
  QTextDocument document;
  document.setHtml(ReportHtml(report));
  QStringList formulaCells;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr || table->columns() < 2) continue;
    for (int r = 0; r < table->rows(); ++r) {
      // The second column, the formula's; tables stand mirrored (the first on the right).
      QString cell = table->cellAt(r, table->columns() - 2).firstCursorPosition().block().text();
      cell.remove(QChar(0x2066));
      cell.remove(QChar(0x2069));
      formulaCells << cell;
    }
  }
  QVERIFY(
      formulaCells.contains(U(CheckFormula(report.record, CheckRows(report.record).back(), {}))));
  for (const CheckRow& row : CheckRows(report.record)) {
    if (CheckEntryOf(row.id).box.empty()) continue;
    const QString input = U(CheckFormula(report.record, row, {}));
    QVERIFY2(!formulaCells.contains(input), qPrintable(input));
  }

  // The sign-off on the last page, with the names the design keeps: the
  // designer and the checker each in the project's table and the sign-off;
  // project, wall and revision also in every page's header.
  const QString last = WithoutBlanks(
      Normalised(Run("pdftotext", {"-f", QString::number(pages), "-enc", "UTF-8", pdf, "-"})));
  QVERIFY(last.contains(WithoutBlanks(QStringLiteral("تأیید"))));
  QVERIFY(last.contains(QStringLiteral("امضا")));
  if (project.isEmpty()) return;
  QCOMPARE(joined.count(WithoutBlanks(project[2])), 2);
  QCOMPARE(joined.count(WithoutBlanks(project[3])), 2);
  QVERIFY(last.contains(WithoutBlanks(project[2])) && last.contains(WithoutBlanks(project[3])));
  // Each page's header and the first page's table, counted as pdftotext
  // -bbox gives the words one by one: a table row that runs on to the next
  // page is drawn on both, clipped, and in the plain text its words may
  // stand among the header's.
  const QString boxes = Run("pdftotext", {"-bbox", pdf, "-"});
  for (const int field : {0, 1, 4}) {
    const QString first = project[field].split(' ').front();
    QCOMPARE(boxes.count(">" + first + "</word>"), pages + 1);
  }
  QCOMPARE(joined.count(WithoutBlanks(project[5])), 1);
}

// qa = 0.4 stops the run at bearing: the report shows the B and t the
// checks used, as the window's boxes would (252 and 42 cm, the heel 126
// and the toe 84), not "—", and no steel of a section the run never designed.
void ReportTest::stoppedDesignPrintsWhatItsRunComputed() {
  const SavedDesign design = Design({{"qa", "0.4"}}, std::nullopt);
  const QString html = ReportHtml(MakeCalculationReport(design, NumberFormat{}, "", {}, QDate()));
  const auto cell = [](const QString& text) {
    return "<td>" + QString(QChar(0x2066)) + text + QChar(0x2069) + "</td>";
  };
  for (const char* dimension : {"252cm", "42cm", "126cm", "84cm"}) {
    QVERIFY2(html.contains(cell(dimension)), dimension);
  }
  QVERIFY(!html.contains(cell("3.63  cm2/m")));
}

void ReportTest::noPageIsMostlyEmpty_data() {
  QTest::addColumn<SavedDesign>("design");
  QTest::newRow("defaults") << Design({}, 12);
  QTest::newRow("shear key") << Design({{"mu", "0.2"}}, std::nullopt);
  QTest::newRow("bearing fails") << Design({{"qa", "0.4"}}, std::nullopt);
  QTest::newRow("surcharge") << Design({{"q", "1"}, {"c", "0"}}, 12);
}

// Every page but the last is filled at least down to its middle: the text
// and the figures of the drawings (their words, as pdftotext -bbox places
// them), the footer not counted.
void ReportTest::noPageIsMostlyEmpty() {
  QFETCH(SavedDesign, design);
  const QString pdf = scratch_.filePath("pages.pdf");
  QCOMPARE(WriteReportPdf(pdf, MakeCalculationReport(design, NumberFormat{}, "", {}, QDate())),
           QString());
  const QString boxes = Run("pdftotext", {"-bbox", pdf, "-"});
  const QRegularExpression page(QStringLiteral("<page width=\"[0-9.]+\" height=\"([0-9.]+)\">"));
  const QRegularExpression word(
      QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\""));
  const QStringList pages = boxes.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1);
  QVERIFY(pages.size() >= 2);
  for (int i = 0; i + 1 < pages.size(); ++i) {
    const QString text = "<page " + pages[i];
    const double height = page.match(text).captured(1).toDouble();
    // The footer's line stands in the last 15 mm margin and the 20 points above it.
    const double footer = height - (15 / 25.4 * 72 + 20);
    double lowest = 0;
    for (const auto& match : word.globalMatch(text)) {
      if (match.captured(1).toDouble() < footer)
        lowest = std::max(lowest, match.captured(2).toDouble());
    }
    QVERIFY2(lowest > height / 2,
             qPrintable(QString("page %1: down to %2 of %3").arg(i + 1).arg(lowest).arg(height)));
  }
}

// A table that runs on to the next page starts there with its header row
// again (the checks of the method and of the check to current practice run
// over pages for the defaults); the project fields, which have no header
// row, repeat none of their rows. Before, a page began
// with figures under no heading.
void ReportTest::aTableRunOnRepeatsItsHeader() {
  QTextDocument document;
  document.setHtml(
      ReportHtml(MakeCalculationReport(Design({}, 12), NumberFormat{}, "", {}, QDate())));
  RepeatHeaderRows(document);
  std::map<QString, int> headerRows;  // a table's first cell, its header rows
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame))
      headerRows[table->cellAt(0, table->columns() - 1).firstCursorPosition().block().text()] =
          table->format().headerRowCount();
  }
  QCOMPARE(headerRows[QStringLiteral("بررسی")], 1);
  QCOMPARE(headerRows[QStringLiteral("برنامه")], 1);
  // The check's: its headings and the line under them that heads the formulas.
  QCOMPARE(headerRows[QStringLiteral("کنترل")], 2);
  // The check's data: a caption across the table is a row of data.
  QCOMPARE(headerRows[QStringLiteral("داده")], 1);
  QVERIFY(headerRows.count(QStringLiteral("پروژه")));
  QCOMPARE(headerRows[QStringLiteral("پروژه")], 0);
}

void ReportTest::aRowStandsWholeOnItsPage_data() {
  QTest::addColumn<int>("words");  // the note's
  QTest::addColumn<int>("first");  // the pages the note's row stands on
  QTest::addColumn<int>("last");
  QTest::newRow("a few lines") << 60 << 1 << 1;
  QTest::newRow("down to page 1's foot") << 560 << 1 << 1;
  // Its first lines would fit on page 1: the whole row starts page 2, under
  // no header row (the project fields have none).
  QTest::newRow("parted by page 1's foot") << 650 << 2 << 2;
  QTest::newRow("most of a page") << 800 << 2 << 2;
  // Taller than a page: it starts page 2 and runs on as far as it takes.
  QTest::newRow("taller than a page") << 1400 << 2 << 3;
}

// A row of a table that a page would part (the project fields' note, each
// word its own, "n0001" on) starts the next page whole: before, its first
// lines stood at the foot of page 1 and the rest at the head of page 2,
// each page drawing the whole row clipped, so that the text read twice
// and the printed row was cut. Every word of the row is in the PDF once,
// in order, on the pages the row stands on. A row taller than a page is
// drawn over the pages it takes, none of it lost; there the layout still
// draws the lines each page ends on in the next page's margin, clipped
// (Qt draws a table cell whole on every page it reaches), so a word may
// read twice.
void ReportTest::aRowStandsWholeOnItsPage() {
  QFETCH(int, words);
  QFETCH(int, first);
  QFETCH(int, last);
  SavedDesign design = Design({}, 12);
  QStringList note;
  for (int i = 1; i <= words; ++i) note << QString("n%1").arg(i, 4, 10, QChar('0'));
  design.project[ProjectFieldIndex("note")] = note.join(' ');
  const QString pdf = scratch_.filePath("note.pdf");
  QCOMPARE(WriteReportPdf(pdf, MakeCalculationReport(design, NumberFormat{}, "", {}, QDate())),
           QString());
  // pdftotext ends each page with a form feed.
  const QStringList pages = Run("pdftotext", {"-enc", "UTF-8", pdf, "-"}).split('\f');
  QVERIFY(pages.size() > last);
  const bool tall = first != last;
  int page = first;
  for (const QString& word : note) {
    const QRegularExpression alone("\\b" + word + "\\b");
    int times = 0;
    int on = 0;  // the first page it stands on
    for (int i = 0; i < pages.size(); ++i) {
      const int here = static_cast<int>(pages[i].count(alone));
      times += here;
      if (here > 0 && on == 0) on = i + 1;
    }
    QVERIFY2(tall ? times >= 1 : times == 1,
             qPrintable(QString("%1 %2 times").arg(word).arg(times)));
    // In order, from the first page to the last.
    QVERIFY2(on >= page && on <= last, qPrintable(QString("%1 on page %2").arg(word).arg(on)));
    page = on;
  }
  QCOMPARE(page, last);
}

// What a page draws stands in its text area, between the header's rule and
// the footer's: above it, every page holds the header as page 1 does, no
// more; below it, the footer's one line. Before, the first lines of a table
// row parted by a page's foot were drawn again (clipped) in the next page's
// header (W4 of the forces for the defaults).
void ReportTest::noTextInThePagesMargins() {
  QFETCH(SavedDesign, design);
  const QString pdf = scratch_.filePath("margins.pdf");
  QCOMPARE(WriteReportPdf(pdf, MakeCalculationReport(design, NumberFormat{}, "", {}, QDate())),
           QString());
  const QString boxes = Run("pdftotext", {"-bbox", pdf, "-"});
  const QRegularExpression page(QStringLiteral("<page width=\"[0-9.]+\" height=\"([0-9.]+)\">"));
  const QRegularExpression word(
      QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\">([^<]*)</word>"));
  const QStringList pages = boxes.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1);
  QVERIFY(pages.size() >= 2);
  // The header's line and its rule stand in the 16 points under the 15 mm
  // margin, the footer's over the margin at the foot.
  const double running = 15 / 25.4 * 72 + 16;
  QStringList firstHeader;
  for (int i = 0; i < pages.size(); ++i) {
    const QString text = "<page " + pages[i];
    const double height = page.match(text).captured(1).toDouble();
    QStringList header;
    QSet<QString> footerLines;
    for (const auto& match : word.globalMatch(text)) {
      const double top = match.captured(1).toDouble();
      const double bottom = match.captured(2).toDouble();
      if (bottom <= running) header << match.captured(3);
      if (top >= height - running) footerLines << match.captured(1);
      QVERIFY2(bottom <= running || top >= height - running ||
                   (top >= running && bottom <= height - running),
               qPrintable(QString("page %1: \"%2\" from %3 to %4")
                              .arg(i + 1)
                              .arg(match.captured(3))
                              .arg(top)
                              .arg(bottom)));
    }
    if (i == 0) firstHeader = header;
    QVERIFY2(header == firstHeader,
             qPrintable(QString("page %1: %2").arg(i + 1).arg(header.join(' '))));
    QCOMPARE(footerLines.size(), 1);
  }
}

// The method in the engineer's words, each constant where it belongs: a
// load factor, a strength reduction factor or a floor changed in the
// arithmetic moves its figure here too (the figures are the method's own:
// 1.5, 1.4 and 1.7, 0.9 and 0.85, 2400 kg/m3, 6.5 cm, 480 kg/m3, 3.14,
// 14/fy and 1.33, 0.75 x 0.85 x 0.85 and 6000, 0.0025, 0.06 x 1.4 and 0.0798,
// the five fixed steels and the dimensions' 1 cm). Then the two departures.
// Every table's first column stands on the right: in the sign-off block at
// the end, each label ("طراح", "کنترل کننده") right of its name, and the
// dotted lines for the date and the signature left of it. pdftotext -bbox
// gives each word's box; the names are Latin words that stand alone.
void ReportTest::tablesStandRightToLeft() {
  SavedDesign design = Design({}, 12);
  for (std::size_t i = 0; i < kProjectFields.size(); ++i) {
    if (std::string_view(kProjectFields[i].key) == "designer") design.project[i] = "Ahmadi";
    if (std::string_view(kProjectFields[i].key) == "checker") design.project[i] = "Rezaei";
  }
  const QString pdf = scratch_.filePath("mirrored.pdf");
  QCOMPARE(WriteReportPdf(pdf, MakeCalculationReport(design, NumberFormat{}, "", {}, QDate())),
           QString());
  const QString boxes = Run("pdftotext", {"-bbox", pdf, "-"});
  const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
  struct Word {
    double xMin, yMin, xMax;
    QString text;
  };
  // The last page's words: the sign-off ends the report.
  const QString last = boxes.mid(boxes.lastIndexOf(QStringLiteral("<page ")));
  std::vector<Word> words;
  for (const auto& m : word.globalMatch(last)) {
    words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4)});
  }
  for (const QString name : {"Ahmadi", "Rezaei"}) {
    const auto it =
        std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == name; });
    QVERIFY2(it != words.end(), qPrintable(name));
    bool labelRight = false, dotsLeft = false;
    for (const Word& w : words) {
      if (std::fabs(w.yMin - it->yMin) > 3) continue;  // another line
      const bool persian = !w.text.isEmpty() && w.text.at(0).unicode() > 0x600;
      if (persian && w.xMin > it->xMax) labelRight = true;
      if (persian && w.xMax < it->xMin) QFAIL(qPrintable("a Persian word left of " + name));
      if (w.text.startsWith(QLatin1Char('.')) && w.xMax < it->xMin) dotsLeft = true;
    }
    QVERIFY2(labelRight, qPrintable(name));
    QVERIFY2(dotsLeft, qPrintable(name));
  }
  // The designer signs above the checker.
  const auto at = [&](const QString& name) {
    return std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == name; });
  };
  QVERIFY(at("Ahmadi")->yMin < at("Rezaei")->yMin);
}

// Page 1: the project fields, both verdicts side by side, each check of
// current practice with its ratio and the governing one marked, the
// materials (f'c 210 kg/cm2 = 20.6 MPa, fy 4000 = 392 MPa), and the wall
// drawn. The defaults' ratios by hand (see the section's test):
// overturning 1.5/3.92 = 0.382, sliding 1.5/2.11 = 0.711, bearing
// 0.698/2.4 = 0.291.
void ReportTest::theFirstPageSumsTheWallUp() {
  const SavedDesign design = Design({}, 12);
  const CalculationReport report = MakeCalculationReport(design, NumberFormat{}, "", {}, QDate());
  const QString pdf = scratch_.filePath("summary.pdf");
  QCOMPARE(WriteReportPdf(pdf, report), QString());
  const QString first = WithoutBlanks(
      Normalised(Run("pdftotext", {"-f", "1", "-l", "1", "-enc", "UTF-8", pdf, "-"})));
  const auto has = [&](const QString& part) {
    return first.contains(WithoutBlanks(Normalised(part)));
  };
  QVERIFY(has(QStringLiteral("خلاصه")));
  QVERIFY(has(QStringLiteral("طرح کامل است.")));
  QVERIFY(has(QStringLiteral("کنترل با ضوابط روز: همه")));
  for (const char* ratio : {"0.382", "0.711", "0.291"}) QVERIFY2(first.contains(ratio), ratio);
  QVERIFY(first.contains("f'c=210kg/cm2(20.6MPa)"));
  QVERIFY(first.contains("fy=4000kg/cm2(392MPa)"));
  // The quantities per metre: concrete 2.52 x 0.42 + (0.30 + 0.42)/2 x
  // (4.2 - 0.42) = 1.0584 + 1.3608 = 2.4192 m3; steel 86.3 kg (the cost
  // model's bars, worked by hand in the design search's tests).
  QVERIFY2(first.contains("2.42m3"), qPrintable(first));
  QVERIFY2(first.contains("86.3kg"), qPrintable(first));
  // The governing check: the largest ratio, marked once, by its name.
  const PracticeCheckRow* governing = nullptr;
  for (const PracticeCheckRow& row : report.practice.rows) {
    if (std::isfinite(row.ratio) && (!governing || row.ratio > governing->ratio)) governing = &row;
  }
  QVERIFY(governing);
  // (pdftotext turns the brackets about in Persian: they are left out.)
  QString bare = first;
  bare.remove('(').remove(')');
  const QString mark = WithoutBlanks(Normalised(QStringLiteral("حاکم")));
  QCOMPARE(bare.count(mark), 1);
  QVERIFY2(bare.contains(WithoutBlanks(Normalised(U(governing->name))) + mark),
           qPrintable(U(governing->name)));
  // The wall drawn on the same page.
  QVERIFY(has(QStringLiteral("مقطع دیوار")));
}

void ReportTest::methodStatesTheConstantsOfItsArithmetic() {
  const QString html = MethodSection();
  const auto ltr = [](const QString& text) {
    return "<span style=\"white-space:nowrap\">" + QString(QChar(0x2066)) + text.toHtmlEscaped() +
           QChar(0x2069) + "</span>";
  };
  const QStringList phrases{
      "دست‌کم " + ltr("1.5"),
      "عدد پی " + ltr("3.14"),
      "هرگز کمتر از " + ltr("480"),
      "وزن مخصوص بتن " + ltr("2400"),
      "با ضریب " + ltr("1.4") + "، فشار خاک و سربار با ضریب " + ltr("1.7"),
      "از بار مقطع می‌کاهند، با ضریب " + ltr("0.9") + ".",
      "در خمش " + ltr("0.9") + " و در برش " + ltr("0.85"),
      ltr("vu = Vu/(85*d)"),
      ltr("vc = 0.53*sqrt(fc)"),
      "میلگرد " + ltr("6.5 cm") + " درون رویه بتن است",
      ltr("rhoMin = 14/fy"),
      ltr("1.33*rho"),
      ltr("rhoMax = 0.75*0.85*0.85*fc/fy*6000/(fy + 6000)"),
      ltr("beta1 = 0.85"),
      ltr("t = 0.1*Htot*k"),
      ltr("B = max(Int(1.5*L0*k), 0.6*Htot)"),
      "میلگرد افقی دیوار " + ltr("0.0025"),
      ltr("Ab = 3.14*db^2/400"),
      ltr("Ld = 0.06*1.4*Ab*fy/sqrt(fc)"),
      ltr("(0.0798/10)*fy"),
      "با افزودن " + ltr("1 cm"),
  };
  for (const QString& phrase : phrases) QVERIFY2(html.contains(phrase), qPrintable(phrase));
  for (const char* area : {"2.25 cm2/m", "3.75 cm2/m", "6.25 cm2/m", "2.5 cm2/m"}) {
    QVERIFY2(html.contains(ltr(area)), area);
  }
  QCOMPARE(html.count("انحراف از روش:"), 2);
  QVERIFY(html.contains(ltr("|e| <= B/6")));
  QVERIFY(html.contains(ltr("max(qmax, qmin)/10000 <= qa")));
}

void ReportTest::formulasReadLeftToRightOnEveryLine_data() {
  QTest::addColumn<SavedDesign>("design");
  QTest::newRow("defaults") << Design({}, 12);
  QTest::newRow("9 m with a surcharge") << Design({{"H", "9"}, {"q", "2"}}, 12);
}

// Every formula reads left to right on every line it takes, however its
// line wraps: the method's sentences at every width from a narrow column to
// the page's, the whole report at the page's width (510 points) and about
// it (a narrower page breaks a figure against its limit, longer than its
// cell, anywhere). Before, the method's rhoMax wrapped
// at its last space, and "6000)" came out right to left at the head of the
// next line; the checks' formulas wrapped in right-to-left cells.
void ReportTest::formulasReadLeftToRightOnEveryLine() {
  QFETCH(SavedDesign, design);
  int ltrParagraphs = 0;
  for (double width = 150; width <= 560; width += 2) {
    const QString wrong = FormulasWrongIn(MethodSection(), width, ltrParagraphs);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  }
  const CalculationReport report = MakeCalculationReport(design, NumberFormat{}, "", {}, QDate());
  const QString html = ReportHtml(report);
  for (const double width : {480.0, 510.0, 540.0}) {
    const QString wrong = FormulasWrongIn(html, width, ltrParagraphs);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  }
  // Each check's formula, the loads' and the weights' are paragraphs of
  // their own, left to right.
  QTextDocument document;
  document.setHtml(html);
  QStringList ltr;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().layoutDirection() == Qt::LeftToRight) ltr << block.text();
  }
  for (const CheckRow& row : CheckRows(report.record)) {
    if (!CheckEntryOf(row.id).box.empty()) continue;  // an input's row
    const QString formula = U(CheckFormula(report.record, row, NumberFormat{}));
    QVERIFY2(ltr.contains(formula), qPrintable(formula));
  }
  for (const QString& formula : {QString("H + Df = "), QString("x3 = B*0.5 = ")}) {
    QVERIFY2(!ltr.filter(formula).isEmpty(), qPrintable(formula));
  }
}

// The wall checked to current practice, after the method's section: its
// verdict, every check with its clause and every steel with its bars, the
// same as the check computes them, then its drawing; the sign-off after it.
void ReportTest::checkToCurrentPracticeAfterTheMethod() {
  const SavedDesign design = Design({}, 12);
  const CalculationReport report =
      MakeCalculationReport(design, NumberFormat{}, "", DesignFileBytes(design), QDate());
  QCOMPARE(report.practice.outcome, CheckOutcome::Complete);
  const QString pdf = scratch_.filePath("practice.pdf");
  QCOMPARE(WriteReportPdf(pdf, report), QString());
  const QString joined = WithoutBlanks(Normalised(Run("pdftotext", {"-enc", "UTF-8", pdf, "-"})));
  const qsizetype title = joined.indexOf("ACI318-19,IBC2021");
  QVERIFY(title > joined.indexOf(WithoutBlanks(Normalised(QStringLiteral("انحراف از روش:")))));
  QVERIFY(title < joined.lastIndexOf(WithoutBlanks(QStringLiteral("تأیید"))));
  for (const PracticeCheckRow& row : report.practice.rows) {
    QVERIFY2(joined.indexOf(WithoutBlanks(U(row.clause)), title) > 0, row.clause.data());
  }
  for (const SteelRow& steel : report.practice.steel) {
    QVERIFY2(joined.indexOf(WithoutBlanks(U(steel.bars)), title) > 0, steel.bars.c_str());
  }
}

// An area at its box's two decimals wherever it stands: the sections'
// table prints the figure the steel list does. H = 6 with k = 1.3: the
// stem's base carries more than 10 cm2/m, where three significant figures
// would drop the second decimal (16.56 against 16.6).
void ReportTest::areasAtTheirBoxesPrecision() {
  const CalculationReport report = MakeCalculationReport(
      Design({{"H", "6"}, {"k", "1.3"}}, std::nullopt), NumberFormat{}, "", {}, QDate());
  QVERIFY(report.record.Complete());
  const double As = report.record.sections[static_cast<int>(SectionId::StemBase)].flexure.As;
  const QString area = U(HundredthsText(As, NumberFormat{}));
  QVERIFY2(area != U(FigureText(As, NumberFormat{})), qPrintable(area));
  const QString html = ReportHtml(report);
  QVERIFY2(html.contains("<td>" + QString(QChar(0x2066)) + area + QChar(0x2069) + "</td>"),
           qPrintable(area));
  QVERIFY(html.contains(U(AreaText(As, NumberFormat{}))));
  QVERIFY(!html.contains(U(FigureText(As, NumberFormat{})) + QChar(0x2069)));
}

void ReportTest::barCalculatorSaysWhichSpacingGoverns_data() {
  QTest::addColumn<SavedDesign>("design");
  QTest::addColumn<QString>("arrangement");
  QTest::addColumn<QString>("fromArea");  // the area's own spacing, when 45 cm governs
  // 5 cm2/m: 12 mm bars 22.6 cm apart (Ab 1.1304 cm2), 20 mm bars 62.8 cm,
  // where the largest spacing, 45 cm, governs.
  QTest::newRow("12 mm") << Design({}, 12) << "T12 @22cm  C/C" << QString();
  QTest::newRow("20 mm") << Design({}, 20) << "T20 @45cm  C/C"
                         << "62";
}

void ReportTest::barCalculatorSaysWhichSpacingGoverns() {
  QFETCH(SavedDesign, design);
  QFETCH(QString, arrangement);
  QFETCH(QString, fromArea);
  const QString whole = ReportHtml(
      MakeCalculationReport(design, NumberFormat{}, "", DesignFileBytes(design), QDate()));
  // The bar calculator's section alone: the check's sheet cites 7.7.2.3 for its own bars.
  const qsizetype start =
      whole.indexOf(QStringLiteral("<h3 dir=\"rtl\">محاسبه قطر و فاصله میلگرد"));
  QVERIFY(start >= 0);
  const QString html = whole.mid(start, whole.indexOf(QStringLiteral("<h3"), start + 1) - start);
  QVERIFY2(html.contains(arrangement), qPrintable(html));
  if (fromArea.isEmpty()) {
    QVERIFY2(!html.contains("7.7.2.3"), qPrintable(html));
  } else {
    QVERIFY2(html.contains(" 45 ") && html.contains(" " + fromArea + " ") &&
                 html.contains("7.7.2.3") && html.contains("11.7.2.1"),
             qPrintable(html));
  }
}

void ReportTest::unusualAndRefusedDataAreNamed_data() {
  QTest::addColumn<SavedDesign>("design");
  QTest::addColumn<QStringList>("named");  // the warnings and refusals the report lists
  QTest::addColumn<bool>("barFigures");    // whether the bar calculator's figures are shown
  const QString none;
  // The defaults: every datum in its usual range; 12 mm bars 22 cm apart.
  QTest::newRow("usual data") << Design({}, 12) << QStringList() << true;
  // 40000 for 4000: above 7000, an extra zero.
  QTest::newRow("fy with an extra zero")
      << Design({{"fy", "40000"}}, 12) << QStringList{"fy_high"} << true;
  // The run refuses fc below zero: the bars would take its square root.
  QTest::newRow("fc refused") << Design({{"fc", "-210"}}, 12)
                              << QStringList{U(
                                     notice::NotPositive(wall_text::kConcreteStrengthName))}
                              << false;
  // 2.5e307 holds in double but not in single precision: the run refuses it,
  // and 40 mm bars would need Ld = 0.084 x 12.56 x 2.5e307 / 14.49 = 1.8e306 cm.
  QTest::newRow("fy too large") << Design({{"fy", "2.5e307"}}, 40)
                                << QStringList{U(notice::OutOfRange(wall_text::kYieldStressName))}
                                << false;
  // A height that is no number stops the run, yet the bars need only fc and fy.
  QTest::newRow("H refused") << Design({{"H", "abc"}}, 12)
                             << QStringList{U(notice::NotANumber(wall_text::kHeightName))} << true;
  // A negative surcharge is refused after the size-factor gate, but refused all the same;
  // with fc 0, both are named.
  QTest::newRow("q and fc refused")
      << Design({{"q", "-1"}, {"fc", "0"}}, 12)
      << QStringList{U(notice::NotPositive(wall_text::kConcreteStrengthName)),
                     U(notice::Negative(wall_text::kSurchargeName))}
      << false;
}

void ReportTest::unusualAndRefusedDataAreNamed() {
  QFETCH(SavedDesign, design);
  QFETCH(QStringList, named);
  QFETCH(bool, barFigures);
  const CalculationReport report =
      MakeCalculationReport(design, NumberFormat{}, "", DesignFileBytes(design), QDate());
  const QString html = ReportHtml(report);
  const QString usual =
      "هیچ داده‌ای خارج از محدوده معمول خود نیست";
  QCOMPARE(html.contains(usual), named.isEmpty());
  // Each as a list item; a refused datum has no unit warning beside its
  // notice (fc -210 and 0 are also below 50).
  const QRegularExpression item("<li>(.*?)</li>");
  QStringList listed;
  for (const auto& match : item.globalMatch(html)) listed << match.captured(1);
  QStringList expected;
  for (const QString& text : named) {
    if (!text.endsWith("_high")) {
      expected << text.toHtmlEscaped();
      continue;
    }
    for (const UnitSlipWarning& slip : report.slips) {
      if (U(slip.name) == text) expected << U(slip.text).toHtmlEscaped();
    }
  }
  QCOMPARE(listed, expected);
  // The figures of the bar calculator: its spacing and its lengths' words.
  QCOMPARE(html.contains(" @"), barFigures);
  QCOMPARE(html.contains(U(wall_text::kTopLengthWords)), barFigures);
  QVERIFY2(!html.contains("E+"), qPrintable(html));
  // Nor does the drawing of the report find them in its boxes.
  QCOMPARE(report.boxes.Text(box::kTopLength).empty(), !barFigures);
}

void ReportTest::vectorWithEmbeddedFonts() {
  const SavedDesign design = Design({{"mu", "0.2"}}, 12);
  const QString pdf = scratch_.filePath("vector.pdf");
  QCOMPARE(WriteReportPdf(pdf, MakeCalculationReport(design, NumberFormat{}, "", {}, QDate())),
           QString());
  const QStringList fonts =
      Run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);  // under its two header lines
  QVERIFY(!fonts.isEmpty());
  for (const QString& font : fonts) {
    QVERIFY2(font.split(' ', Qt::SkipEmptyParts).value(4) == "yes", qPrintable(font));  // emb
  }
  // The drawing is lines and text, not a picture of the screen.
  QCOMPARE(Run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size(), 2);
  QVERIFY(Run("pdfinfo", {pdf}).contains("A4"));
}

void ReportTest::printedOnAPrinterAsInThePdf() {
  const CalculationReport report =
      MakeCalculationReport(Design({{"mu", "0.2"}}, 12), NumberFormat{}, "", {}, QDate());
  const QString pdf = scratch_.filePath("report.pdf");
  const QString printed = scratch_.filePath("printed.pdf");
  QCOMPARE(WriteReportPdf(pdf, report), QString());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  QVERIFY(PrintReport(printer, report));
  // The same report: the printer's resolution may place the words a little
  // differently, so the figures and verdicts are compared, not the layout.
  const auto text = [](const QString& path) { return Normalised(Run("pdftotext", {path, "-"})); };
  const QString printedText = text(printed);
  for (const char* figure : {"252cm", "27cm", "3.63", "8.67", "T12", "retaining_wall"}) {
    QVERIFY2(printedText.contains(figure), qPrintable(figure));
  }
  // Each check's verdict in the words the report prints, as often on paper
  // as in the PDF.
  const QString printedWords = WithoutBlanks(printedText);
  const QString pdfWords = WithoutBlanks(text(pdf));
  for (const CheckRow& row : CheckRows(report.record)) {
    const QString verdict = WithoutBlanks(Normalised(U(VerdictWords(row))));
    QVERIFY2(pdfWords.contains(verdict), qPrintable(verdict));
    QCOMPARE(printedWords.count(verdict), pdfWords.count(verdict));
  }
  QVERIFY(Run("pdfinfo", {printed}).contains("A4"));
}

// The window's report comes from its inputs, never from the texts its
// result boxes were left with, and its numbers carry the window's
// separator.
void ReportTest::windowReportIsAFreshRunInTheUsersFormat() {
  MainWindow window;
  WidgetBoxes boxes(window);
  boxes.SetText(box::kFootingWidth, "999cm");
  const CalculationReport report = WindowReport(window);
  QCOMPARE(report.boxes.Text(box::kFootingWidth), std::string("252cm"));
  QCOMPARE(report.format.decimalSeparator, window.Format().decimalSeparator);
  QCOMPARE(report.designHash,
           QString(QCryptographicHash::hash(DesignFileBytes(window.Files().TakeDesign()),
                                            QCryptographicHash::Sha256)
                       .toHex()
                       .left(12)));
  const QString pdf = scratch_.filePath("window.pdf");
  QCOMPARE(ExportWindowReportTo(window, pdf), QString());
  const QString text = WithoutBlanks(Normalised(Run("pdftotext", {pdf, "-"})));
  QVERIFY(text.contains("252cm"));
  // The heel's 3.63 cm2/m with the user's separator (run also in a comma locale).
  if (qEnvironmentVariable("LC_ALL").startsWith("de_")) {
    QCOMPARE(window.Format().decimalSeparator, std::string(","));
  }
  const QString heel = "3" + QString::fromStdString(window.Format().decimalSeparator) + "63cm2/m";
  QVERIFY2(text.contains(heel), qPrintable(heel));
}

// Ctrl+E where the disk takes all but the last bytes of the PDF (a limit
// on file sizes, with its signal ignored so that the write fails instead):
// the write is cut short in its last buffer, which only a flush before the
// commit sees.
void ReportTest::windowExportCutShortLeavesTheEarlierFile() {
  MainWindow window;
  const QString whole = scratch_.filePath("whole.pdf");
  QCOMPARE(ExportWindowReportTo(window, whole), QString());
  const qint64 size = QFileInfo(whole).size();
  const QString path = scratch_.filePath("earlier.pdf");
  QFile earlier(path);
  QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("the earlier report") == 18);
  earlier.close();

  rlimit limit{};
  QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit unlimited = limit;
  // 64 bytes short: well inside the last 16 KiB buffer.
  limit.rlim_cur = static_cast<rlim_t>(size - 64);
  const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
  QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  const QString notice = ExportWindowReportTo(window, path);
  ::setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, signalBefore);

  QVERIFY2(notice.contains(u"«\u2068earlier.pdf\u2069» نوشته نشد"), qPrintable(notice));
  QVERIFY(earlier.open(QIODevice::ReadOnly));
  QCOMPARE(earlier.readAll(), QByteArray("the earlier report"));
}

void ReportTest::windowShortcutsExportAndPrint() {
  MainWindow window;
  int exports = 0, prints = 0;
  QWidget* over = nullptr;
  window.SetReportActions(
      [&](MainWindow&, QWidget& where) {
        ++exports;
        over = &where;
      },
      [&prints](MainWindow&, QWidget&) { ++prints; });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(exports, 1);
  QCOMPARE(prints, 1);
  QCOMPARE(over, &window);
  // Typing in a box, where the focus is at start: a line edit takes Ctrl+E
  // for the end of the line, unless the box leaves the program's keys to it.
  auto* height = window.findChild<QLineEdit*>(box::kHeight);
  height->setFocus();
  height->setCursorPosition(0);
  QTest::keyClick(height, Qt::Key_E, Qt::ControlModifier);
  QTest::keyClick(height, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(exports, 2);
  QCOMPARE(prints, 2);
  QCOMPARE(height->text(), QString("3"));
  QCOMPARE(height->cursorPosition(), 0);
  // Another window's button: its dialogs stand over that window.
  QWidget details;
  window.ExportReport(&details);
  QCOMPARE(over, &details);
}

void ReportTest::exportAndPrintUseQtsOwnDialogs() {
  MainWindow window;
  ConnectReportActions(window);
  window.ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  const QString pdf = scratch_.filePath("exported.pdf");
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    seen = true;
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    dialog->selectFile(pdf);
    static_cast<QDialog*>(dialog)->accept();
  });
  QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
  QVERIFY(seen);
  QFile exported(pdf);
  QVERIFY(exported.open(QIODevice::ReadOnly));
  QCOMPARE(exported.read(5), QByteArray("%PDF-"));

  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    seen = true;
    dialog->reject();
  });
  QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
  QVERIFY(seen);
}

QTEST_MAIN(ReportTest)
#include "report_test.moc"
