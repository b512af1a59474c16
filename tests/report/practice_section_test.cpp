// The report's section of the check to current practice as a checker reads
// it: the PDF's text through pdftotext (poppler-utils), normalised as in
// the report's own test (NFKC, without U+200C, U+202A to U+202E and
// U+2066 to U+2069) and searched without blanks, from the section's
// heading on.

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>

#include "design_file/design_file_format.h"
#include "practice_check/check_notices.h"
#include "practice_check/practice_words.h"
#include "report/calculation_report.h"
#include "report/report_objects.h"
#include "report/report_pages.h"
#include "report/report_practice.h"
#include "report/window_report.h"
#include "tests/report/report_fixtures.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/practice_cells.h"
#include "ui/details_window/practice_data_rows.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

namespace {

// The window's defaults as a design file keeps them, with some inputs and
// some of the check's data changed.
SavedDesign Design(const std::map<QString, QString>& inputs,
                   const std::map<QString, QString>& check = {}) {
  SavedDesign design = DefaultDesign(inputs);
  for (const auto& [key, text] : check) design.check[CheckDatumIndex(key.toStdString())] = text;
  return design;
}

QString WithoutBlanks(QString text) {
  text.remove(QRegularExpression("\\s"));
  return text;
}

QString U(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the program as it reads in the PDF's text, without blanks.
QString Read(std::string_view text) { return WithoutBlanks(Normalised(U(text))); }

// The words of a Persian sentence without its vowel marks and the marks
// that pdftotext turns about or moves ((), «», the colon), a figure a word
// of its own: a sentence broken over lines, with figures in it, comes out
// of the PDF in another order than it was written, a figure joined to the
// word beside it, and a Latin word joined to the Persian one after it where
// a line begins with it.
QStringList Words(const QString& text) {
  QString plain = Normalised(text);
  plain.remove(QRegularExpression(QStringLiteral("[\\x{064B}-\\x{065F}]")));
  plain.replace(QRegularExpression(QStringLiteral("[()«»:؛،]|(?<![0-9])\\.|\\.(?![0-9])")),
                QStringLiteral(" "));
  QStringList words;
  static const QRegularExpression word(
      QStringLiteral("[0-9]+(\\.[0-9]+)?|[A-Za-z_'/^+*=<>-]+|[^\\s0-9A-Za-z_'/^+*=<>-]+"));
  for (const auto& match : word.globalMatch(plain)) words << match.captured();
  return words;
}

// The section's text as pdftotext gives it: joined without blanks, and its
// words.
struct SectionText {
  QString joined;
  QStringList words;
  QStringList pages;  // the whole report's, each without blanks

  bool Has(const QString& part) const { return joined.contains(part); }
  bool HasWord(const QString& word) const { return words.contains(word); }
  // Every word of `sentence`, in any order.
  bool HasEveryWordOf(std::string_view sentence) const {
    for (const QString& word : Words(U(sentence))) {
      if (!words.contains(word)) {
        qWarning() << "not in the PDF's text:" << word;
        return false;
      }
    }
    return true;
  }
};

// The section's heading as it reads without blanks: where the section starts.
const QString kSectionStart = QStringLiteral("ACI 318-19, IBC 2021");

}  // namespace

class PracticeSectionTest : public QObject {
  Q_OBJECT

 private slots:
  void theDefaultsByHand();
  void aKeyWithItsPassiveResistanceCounted();
  void aWallThatCannotBeBuiltShowsItsNoticeAndNoFigure();
  void theWindowsReportReadsTheDataTypedInTheDetailsWindow();
  void eachFigureStandsInItsColumn();
  void anEarthquakeWithWaterSaysWhatTheCheckTakes();
  void anEarthquakeWithWaterIsDerivedByHand();
  void theStabilityStandsWithAndWithoutTheEarthquake();
  void withoutAnEarthquakeItsColumnIsEmpty();
  void anUnstableBackfillsNoticeStandsInTheEarthquakesColumn();
  void theBasisStandsOnAPageOfItsOwn();

 private:
  // The report of `design` as PDF, its text from the section's heading on.
  SectionText Section(const SavedDesign& design);
  QTemporaryDir scratch_;
};

SectionText PracticeSectionTest::Section(const SavedDesign& design) {
  const CalculationReport report =
      MakeCalculationReport(design, NumberFormat{}, "wall.rwall", DesignFileBytes(design), {});
  const QString pdf = scratch_.filePath("report.pdf");
  if (!WriteReportPdf(pdf, report).isEmpty()) return {};
  QProcess process;
  process.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const QString text = Normalised(QString::fromUtf8(process.readAllStandardOutput()));
  const qsizetype start = text.indexOf(kSectionStart);
  if (start < 0) return {};
  const QString section = text.mid(start);
  QStringList pages;
  for (const QString& page : text.split('\f')) pages << WithoutBlanks(page);
  return {WithoutBlanks(section), Words(section), pages};
}

// The defaults (H = 3, Df = 1.2, so Htot = 4.2; the method's wall B = 2.52,
// t = 0.42, toe 0.84, stem 0.30 / 0.42, heel 1.26), by hand:
//   Ka = tan2(27.5) = 0.271; weights sum V = 14.2884 t/m at MR = 22.310543;
//   Pa = 1/2 x 0.271 x 1.7 x 4.2^2 = 4.063225 at 1.4: MO = 5.688515.
//   FS overturning = 22.3105 / 5.6885 = 3.922 (ratio 1.5 / 3.922 = 0.382);
//   FS sliding = 0.6 x 14.2884 / 4.0632 = 2.110 (ratio 0.711);
//   e = 1.26 - (22.3105 - 5.6885) / 14.2884 = 0.0967 <= B/6 = 0.42;
//   qmax = 14.2884 / 2.52 x (1 + 6 x 0.0967 / 2.52) = 6.975 t/m2 = 0.698 kg/cm2,
//   ratio 0.698 / 2.4 = 0.291.
//   Stem: Mu = 1.6 x 0.271 x 1.7 x 3.78^3 / 6 = 6.635 t.m/m = 65.07 kN.m; fc =
//   20.59 MPa, fy = 392.3 MPa, d = 362 mm: As = 0.85 fc b d / fy (1 - sqrt(1 -
//   2 Mu / (0.9 x 0.85 fc b d^2))) = 16154 mm2 x (1 - sqrt(0.936965)) = 517 mm2
//   = 5.17 cm2/m, below 0.0018 x 100 x 42 = 7.56; 14 mm bars: 100 x 1.539 /
//   7.56 = 20.4, so 20 cm (12 mm bars would be 12.5 < 15): 7.70 cm2/m; ld
//   (25.4.2.4a, cb = min(5 + 0.7, 10) = 5.7 cm, 57/14 > 2.5: 2.5, psiS 0.8) =
//   392.3 / (1.1 x 4.538) x 0.8 / 2.5 x 14 mm = 35.2 cm, more than t - 7.5 =
//   34.5: a hook.
//   Heel: the same bars, top bars over 42 - 5 - 1.4 = 35.6 > 30 cm of
//   concrete, psi_t = 1.3: ld = 352.1 mm x 1.3 = 45.8 cm.
//   All fourteen checks hold (dimensions, four of stability, nine of the
//   stem, heel and toe).
void PracticeSectionTest::theDefaultsByHand() {
  const SectionText text = Section(Design({}));
  QVERIFY(!text.joined.isEmpty());
  for (const QString& part : {
           QStringLiteral("کنترلباضوابطروز:همه14کنترلبرقراراست."),
           QStringLiteral("Ka=0.271"),
           QStringLiteral("H'=4.2m"),
           QStringLiteral("FS=MR/MO=22.3/5.69=3.92>=1.5"),
           QStringLiteral("FS=(muV+Pp)/H=(0.6x14.3+0)/4.06=2.11>=1.5"),
           QStringLiteral("e=B/2-(MR-MO)/V=1.26-(22.3-5.69)/14.3=0.0967"),
           QStringLiteral("=6.98t/m2=0.698kg/cm2<=2.4=qa"),
           QStringLiteral("As=5.17cm2/m;As,min=0.0018bh=7.56cm2/m;Ø14@20=7.7cm2/m"),
           QStringLiteral("دیوارکنترلشدهبهمقیاس"),
           QStringLiteral("Ø14@20"),
           // The stem's bars: a = 770 x 392.27/(0.85 x 20.594 x 1000) = 17.25 mm,
           // c = 17.25/0.85 = 20.30 mm.
           QStringLiteral("a=Asfy/(0.85fcb)=17.2mm,c=a/beta1=17.2/0.85=20.3mm"),
           // Where each Vu is taken: d = 42 - 5 - 0.8 = 36.2 cm for the stem,
           // 42 - 7.5 - 0.8 = 33.7 cm for the toe.
           QStringLiteral("Vuatd=36.2cmabovethestem'sbase"),
           QStringLiteral("Vuatthestem'sbackface"),
           QStringLiteral("Vuatd=33.7cmfromthestem'sfrontface"),
           // The heel's terms under 1.2 D + 1.6 H + 1.6 L, a row as pdftotext reads
           // it (factor x V, V, factor x M, M, factor, kind, name): its soil
           // 1.26 x 3.78 x 1.7 = 8.097 t/m at 0.63, M = 5.101, x 1.2 = 9.716 and
           // 6.121; the factored pressure (sum Vu = 1.2 x 14.2884 = 17.146, eu =
           // 1.26 - (1.2 x 22.3105 - 1.6 x 5.6885)/17.146 = 0.2294: qu = 6.804 at
           // the face, 3.088 at the heel's end) 6.232 t/m at 0.5511 m: M = -3.435;
           // Vu = 1.2 (1.270 + 8.097) - 6.232 = 5.008, Mu = 1.2 (0.800 + 5.101) -
           // 3.435 = 3.647.
           QStringLiteral("9.728.16.125.11.2D") + Read("وزن خاک روی پاشنه"),
           QStringLiteral("-6.23-6.23-3.43-3.431qu"),
           // The toe's, under the same pressure (no surcharge): qu = 10.520 at
           // the toe's end, 8.043 at the face, 9.036 at d = 33.7 cm from it: 7.796
           // t/m at 0.4387 m from the face, M = 3.420; 4.918 t/m beyond d. Its
           // slab 0.42 x 2.4 = 1.008 t/m2 at 0.9: M = -1.008 x 0.84^2/2 = -0.3556,
           // x 0.9 = -0.3201; V = -1.008 x 0.503 = -0.5070, x 0.9 = -0.4563.
           // Mu = 3.420 - 0.320 = 3.100, Vu = 4.918 - 0.456 = 4.462.
           QStringLiteral("4.924.923.423.421qu") +
               Read("فشار ضریب‌دار خاک زیر پنجه"),
           QStringLiteral("-0.456-0.507-0.32-0.3560.9D") + Read("وزن دال پنجه"),
           QStringLiteral("Vu=4.46Mu=3.1") + Read("جمع"),
           // qmin = 14.2884/2.52 (1 - 6 x 0.0967/2.52) = 4.365 t/m2, 0.4365 kg/cm2;
           // f'c and fy in kg/cm2 beside MPa: 210 x 0.0980665 = 20.59, 4000 x
           // 0.0980665 = 392.27.
           QStringLiteral("qmin=4.36t/m2=0.436kg/cm2"),
           QStringLiteral("fc=210kg/cm2=20.6MPa,fy=4000kg/cm2=392MPa"),
           QStringLiteral("Vu=5.01Mu=3.65") + Read("جمع"),
       }) {
    QVERIFY2(text.Has(part), qPrintable(part + "\n" + text.joined));
  }
  // The ratios of overturning, sliding, the middle third and bearing; the
  // stem's and the heel's steel.
  // The stem's earth pressure: M = 0.27099 x 1.7 x 3.78^3/6 = 4.147 t.m/m;
  // V at d above the base, z = 3.78 - 0.362 = 3.418: 0.27099 x 1.7 x
  // 3.418^2/2 = 2.691 t/m, x 1.6 = 4.306.
  for (const QString word : {"0.382", "0.711", "0.23", "0.291", "5.17", "7.56", "7.70", "35.2",
                             "45.8", "4.15", "2.69", "4.31"}) {
    QVERIFY2(text.HasWord(word), qPrintable(word + "\n" + text.words.join(' ')));
  }
  // The stem's hook, in the steel's note.
  const PracticeCheck check = MakeCalculationReport(Design({}), {}, "", {}, {}).practice;
  QVERIFY(!check.steel.empty() && !check.steel.front().note.empty());
  QVERIFY(text.HasEveryWordOf(check.steel.front().note));
  // Every datum stands in the table of data.
  for (const CheckDatum& datum : kCheckData) QVERIFY2(text.HasEveryWordOf(datum.words), datum.key);
}

// The method's key (mu = 0.2: 27 cm deep and wide) with the passive
// resistance in front of it counted, by hand: Kp = tan2(45 + 17.5) = 3.69,
// Pp = 1/2 x 3.69 x 1.7 x 0.27^2 = 0.2287 t/m; the key weighs 0.27 x 0.27 x
// 2.4 = 0.175, sum V = 14.4634: FS sliding = (0.2 x 14.4634 + 0.2287) /
// 4.0632 = 0.768 < 1.5, ratio 1.5 / 0.768 = 1.95. The key's steel: h = 27,
// As,min = 0.0018 x 100 x 27 = 4.86 cm2/m; 10 mm bars 100 x 0.785 / 4.86 =
// 16.2, so 15 cm: 5.24 cm2/m.
void PracticeSectionTest::aKeyWithItsPassiveResistanceCounted() {
  const SectionText text = Section(Design({{"mu", "0.2"}}, {{"passive", "counted"}}));
  QVERIFY(!text.joined.isEmpty());
  for (const QString& part :
       {QStringLiteral("Kp=3.69"), QStringLiteral("FS=(muV+Pp)/H=(0.2x14.5+0.229)/4.06=0.768<1.5"),
        QStringLiteral("برقرارنیست،نخستین")}) {
    QVERIFY2(text.Has(part), qPrintable(part + "\n" + text.joined));
  }
  for (const QString word : {"1.95", "0.768", "4.86", "5.24", "27"}) {
    QVERIFY2(text.HasWord(word), qPrintable(word + "\n" + text.words.join(' ')));
  }
  // The option as set, by its caption.
  for (const PracticeDataRow& row : kPracticeDataRows) {
    if (row.key == "passive") QVERIFY(text.Has(Read(row.optionCaptions[1])));
  }
}

// A stem thinner at its base (20 cm) than at its top (30 cm): the notice,
// the data as typed, and no figure, no table of checks or steel, no drawing.
void PracticeSectionTest::aWallThatCannotBeBuiltShowsItsNoticeAndNoFigure() {
  const SavedDesign design = Design({}, {{"stem_base_cm", "20"}});
  const SectionText text = Section(design);
  QVERIFY(!text.joined.isEmpty());
  QVERIFY2(text.HasEveryWordOf(check_notice::StemThinnerAtBase()), qPrintable(text.joined));
  QVERIFY2(text.Has(QStringLiteral("ساختنینیست")), qPrintable(text.joined));
  QVERIFY(text.HasWord("20"));
  for (const QString& absent :
       {QStringLiteral("Ka="), QStringLiteral("FS="), QStringLiteral("ظرفیت"), QStringLiteral("Ø"),
        QStringLiteral("بهمقیاس"), QStringLiteral("cm2/m")}) {
    QVERIFY2(!text.Has(absent), qPrintable(absent + "\n" + text.joined));
  }
  const QString html = PracticeSection(
      MakeCalculationReport(design, NumberFormat{}, "", DesignFileBytes(design), {}));
  QVERIFY(!html.contains(ReportObjects::PracticeWallMarker()));
}

// The data typed in the details window (held by the window's DesignExtras,
// in the user's format) are the report's: B = 300 cm and a slope of 12.5
// degrees typed with the user's decimal separator.
void PracticeSectionTest::theWindowsReportReadsTheDataTypedInTheDetailsWindow() {
  MainWindow window;
  DesignExtras& extras = window.Files().Extras();
  extras.SetCheckDatum(CheckDatumIndex("B_check_cm"), QStringLiteral("300"));
  extras.SetCheckDatum(CheckDatumIndex("beta"),
                       "12" + CoreText(window.Format().decimalSeparator) + "5");
  const CalculationReport report = WindowReport(window);
  QCOMPARE(report.practice.outcome == CheckOutcome::Data, false);
  QCOMPARE(report.practice.wall.B, 3.0);
  QCOMPARE(report.practice.soil.beta, 12.5);
  const QString html = PracticeSection(report);
  QVERIFY2(html.contains("12" + CoreText(window.Format().decimalSeparator) + "5"),
           qPrintable(html));
}

// The rows of the section's tables, each a list of its cells' texts (tags
// and direction marks dropped).
std::vector<QStringList> TableRows(const QString& html) {
  std::vector<QStringList> rows;
  static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
  static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"));
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  for (const auto& r : row.globalMatch(html)) {
    QStringList cells;
    for (const auto& c : cell.globalMatch(r.captured(1))) {
      QString text = c.captured(1);
      text.remove(tag);
      text.remove(QChar(0x2066));
      text.remove(QChar(0x2069));
      cells.prepend(text);  // the HTML holds them mirrored: the first stands on the right
    }
    rows.push_back(cells);
  }
  return rows;
}

// The defaults' overturning (least 1.5, the wall's 3.92, 1.5 / 3.92 =
// 0.382) and the stem's steel (5.17 required, 7.56 the minimum, 14 mm bars
// at 20 cm giving 7.70, ld 35.2 cm; see theDefaultsByHand), each figure
// under its own heading, in the cells the details window shows too.
void PracticeSectionTest::eachFigureStandsInItsColumn() {
  const SavedDesign design = Design({});
  const CalculationReport report =
      MakeCalculationReport(design, NumberFormat{}, "", DesignFileBytes(design), {});
  const PracticeCheck& check = report.practice;
  const PracticeCheckRow* overturning = nullptr;
  for (const PracticeCheckRow& row : check.rows) {
    if (row.id == PracticeCheckId::Overturning) overturning = &row;
  }
  QVERIFY(overturning && !check.steel.empty());
  const practice_cells::CheckCells c = practice_cells::CellsOf(*overturning, NumberFormat{});
  QCOMPARE(QStringList({c.clause, c.demand, c.capacity, c.ratio}),
           QStringList({"IBC 2021 §1807.2.3", "1.5", "3.92", "0.382"}));
  const practice_cells::SteelCells s = practice_cells::CellsOf(check.steel.front(), NumberFormat{});
  QCOMPARE(QStringList({s.required, s.minimum, s.bars, s.provided, s.development}),
           QStringList({"5.17", "7.56", "Ø14@20", "7.70", "35.2"}));

  const std::vector<QStringList> rows = TableRows(PracticeSection(report));
  const practice_cells::CheckHeadings h = practice_cells::CheckColumnHeadings();
  const practice_cells::SteelHeadings sh = practice_cells::SteelColumnHeadings();
  const QStringList checkHeadings{h.name, h.clause, h.demand, h.capacity, h.ratio, h.verdict};
  const QStringList steelHeadings{sh.steel, sh.required, sh.minimum,
                                  sh.bars,  sh.provided, sh.development};
  const QStringList checkRow{U(overturning->name),
                             "IBC 2021 §1807.2.3",
                             "1.5",
                             "3.92",
                             "0.382",
                             U(PracticeVerdictWords(PracticeVerdict::Passed))};
  const QStringList steelRow{U(check.steel.front().name), "5.17", "7.56", "Ø14@20", "7.70", "35.2"};
  for (const QStringList& expected : {checkHeadings, checkRow, steelHeadings, steelRow}) {
    QVERIFY2(std::find(rows.begin(), rows.end(), expected) != rows.end(),
             qPrintable(expected.join(" | ")));
  }
}

// phi = 30, kh = 0.2, water 1 m above the underside, the tension crack
// chosen and the passive resistance in front of the method's key (mu = 0.2)
// counted. By hand: Ka = tan2(30) = 0.333, Kp = tan2(60) = 3; Mononobe-Okabe
// with beta = delta = 0: psi = atan(0.2) = 11.31 deg, KAE = cos2(18.69) /
// (cos2(11.31) [1 + sqrt(sin 30 sin 18.69 / cos 11.31)]^2) = 0.89732 /
// (0.96154 x 1.404237^2) = 0.473. The rows say what the check takes: the
// cohesion neglected with water, no hydrodynamic pressure, the key's passive
// force the static one.
// The defaults (H' = 4.2 m, gamma 1.7, phi 35) in an earthquake, kh = 0.15,
// with water 2 m up and gamma_sat 2, derived on the sheet, by hand:
//   Ka = tan2(27.5) = 0.27099; above the water 4.2 - 2 = 2.2 m:
//   P = 0.27099 x 1.7 x 2.2^2/2 + 0.27099 x 1.7 x 2.2 x 2 + 0.27099 x 1 x 2^2/2
//     = 1.1149 + 2.0270 + 0.5420 = 3.684 t/m; Pw = 1 x 2^2/2 = 2 t/m;
//   the uplift 1 x 2 x 2.52/2 = 2.52 t/m, upward: V = -2.52;
//   psi = atan(0.15/1) = 8.531 deg; KAE = cos2(26.469)/(cos2(8.531) (1 +
//   sqrt(sin 35 sin 26.469/cos 8.531))^2) = 0.36010;
//   dPAE = 1.7 x 4.2^2/2 x (0.36010 - 0.27099) = 1.336 t/m at 0.6 x 4.2 = 2.52 m.
void PracticeSectionTest::anEarthquakeWithWaterIsDerivedByHand() {
  const SavedDesign design = Design({}, {{"kh", "0.15"}, {"hw", "2"}, {"gamma_sat", "2"}});
  const SectionText text = Section(design);
  QVERIFY(!text.joined.isEmpty());
  for (const QString& part : {
           QStringLiteral("Ka=tan(45-phi/2)^2=tan(45-35/2)^2=0.271"),
           QStringLiteral("P=Kagamma(H'-hw)^2/2+Kagamma(H'-hw)hw+Kagamma'hw^2/2=0.271x1.7x2.2^2/"
                          "2+0.271x1.7x2.2x2+0.271x1x2^2/2=3.68t/m"),
           QStringLiteral("Pw=gamma_whw^2/2=1x2^2/2=2t/m"),
           QStringLiteral("psi=atan(kh/(1-kv))=atan(0.15/(1-0))=8.53"),
           QStringLiteral("KAE=0.36"),
           QStringLiteral("dPAE=gammaH'^2/2((1-kv)KAE-Ka)=1.7x4.2^2/2x((1-0)x0.36-0.271),at0.6H'="
                          "2.52m=1.34t/m"),
           QStringLiteral("1-kv=1-0=1"),
       }) {
    QVERIFY2(text.Has(part), qPrintable(part + "\n" + text.joined));
  }
  QVERIFY(text.HasWord(QStringLiteral("-2.52")) || text.Has(QStringLiteral("-2.52")));
}

void PracticeSectionTest::anEarthquakeWithWaterSaysWhatTheCheckTakes() {
  const SavedDesign design = Design(
      {{"phi", "30"}, {"mu", "0.2"}},
      {{"kh", "0.2"}, {"hw", "1"}, {"backfill_cohesion", "tension_crack"}, {"passive", "counted"}});
  const SectionText text = Section(design);
  QVERIFY(!text.joined.isEmpty());
  for (const QString& part :
       {QStringLiteral("Ka=0.333"), QStringLiteral("KAE=0.473"), QStringLiteral("Kp=3")}) {
    QVERIFY2(text.Has(part), qPrintable(part + "\n" + text.joined));
  }
  const PracticeCheck check =
      MakeCalculationReport(design, NumberFormat{}, "", DesignFileBytes(design), {}).practice;
  int notes = 0;
  for (const PracticeCheckRow& row : check.rows) {
    const bool said = row.id == PracticeCheckId::Overturning ||
                      row.id == PracticeCheckId::SeismicOverturning ||
                      row.id == PracticeCheckId::SeismicSliding;
    if (!said) continue;
    QVERIFY2(!row.note.empty(), row.name.data());
    QVERIFY2(text.HasEveryWordOf(row.note), row.note.c_str());
    ++notes;
  }
  QCOMPARE(notes, 3);
}

// The stability table's rows, from the row of its headings to the row of
// Ka and KAE.
std::vector<QStringList> StabilityRows(const SavedDesign& design) {
  const std::vector<QStringList> rows = TableRows(PracticeSection(
      MakeCalculationReport(design, NumberFormat{}, "", DesignFileBytes(design), {})));
  const practice_cells::StabilityHeadings h = practice_cells::StabilityColumnHeadings();
  const auto first =
      std::find(rows.begin(), rows.end(), QStringList({h.quantity, h.staticCase, h.seismicCase}));
  if (first == rows.end()) return {};
  auto last = first;
  while (last != rows.end() && !(last->size() == 3 && last->at(0) == "Ka / KAE")) ++last;
  if (last == rows.end()) return {};
  std::vector<QStringList> stability(
      first, last + 1 + (last + 1 != rows.end() && (last + 1)->size() == 2 ? 1 : 0));
  // The cells as they read: "3.92 >= 1.5", not its HTML.
  for (QStringList& row : stability) {
    for (QString& cell : row) cell.replace("&gt;", ">").replace("&lt;", "<").replace("&amp;", "&");
  }
  return stability;
}

// The defaults' wall with kh = 0.15, both cases by hand: the static case as
// in theDefaultsByHand (FS 3.922 and 2.110, |e| = 0.0967 <= B/6 = 0.42,
// qmax 0.698 <= qa = 2.4 kg/cm2, Ka = 0.271); the seismic case as the
// check's own tests work it (FS overturning 1.691316 >= 1.1, sliding
// 1.136620 >= 1.1, |e| = 0.621768 <= B/3 = 0.84, qmax 14.924989 t/m2 = 1.49
// kg/cm2 <= 1.33 x 2.4 = 3.19, KAE = 0.360098 for phi = 35, kh = 0.15).
void PracticeSectionTest::theStabilityStandsWithAndWithoutTheEarthquake() {
  const SavedDesign design = Design({}, {{"kh", "0.15"}});
  const QString holds = U(PracticeVerdictWords(PracticeVerdict::Passed));
  const std::vector<QStringList> rows = StabilityRows(design);
  const std::vector<QStringList> expected = {
      {U("کمیت"), U("بدون زلزله"), U("در زلزله")},
      {U("FS واژگونی"), "3.92 >= 1.5" + holds, "1.69 >= 1.1" + holds},
      {U("FS لغزش"), "2.11 >= 1.5" + holds, "1.14 >= 1.1" + holds},
      {QChar(0x200E) + QStringLiteral("|e|m"), "0.0967 <= 0.42 = B/6" + holds,
       "0.622 <= 0.84 = B/3" + holds},
      {"qmaxkg/cm2", "0.698 <= 2.4 = qa" + holds, "1.49 <= 3.19 = 1.33 qa" + holds},
      {"Ka / KAE", "Ka = 0.271", "KAE = 0.36"},
  };
  QCOMPARE(rows, expected);
  // In the PDF, each case's figure against its limit, in the table before
  // the checks'.
  const SectionText text = Section(design);
  const qsizetype checks = text.joined.indexOf(Read("کنترل‌ها"));
  QVERIFY(checks > 0);
  for (const QString& part :
       {QStringLiteral("3.92>=1.5"), QStringLiteral("1.69>=1.1"), QStringLiteral("2.11>=1.5"),
        QStringLiteral("1.14>=1.1"), QStringLiteral("0.0967<=0.42=B/6"),
        QStringLiteral("0.622<=0.84=B/3"), QStringLiteral("0.698<=2.4=qa"),
        QStringLiteral("1.49<=3.19=1.33qa"), QStringLiteral("KAE=0.36")}) {
    const qsizetype at = text.joined.indexOf(part);
    QVERIFY2(at >= 0 && at < checks, qPrintable(part + "\n" + text.joined));
  }
}

// kh = 0 is no earthquake: the seismic column holds a dash in every row.
void PracticeSectionTest::withoutAnEarthquakeItsColumnIsEmpty() {
  const std::vector<QStringList> rows = StabilityRows(Design({}));
  QCOMPARE(rows.size(), std::size_t{6});
  const QString holds = U(PracticeVerdictWords(PracticeVerdict::Passed));
  QCOMPARE(rows[1].at(1), "3.92 >= 1.5" + holds);
  for (std::size_t r = 1; r < rows.size(); ++r) QCOMPARE(rows[r].at(2), U("—"));
  const SectionText text = Section(Design({}));
  QVERIFY2(text.Has(QStringLiteral("3.92>=1.5")) && !text.Has("KAE=") && !text.Has("=B/3"),
           qPrintable(text.joined));
}

// A slope of 30 degrees with kh = 0.15: psi = atan(0.15) = 8.53 deg and
// 35 - 30 - 8.53 < 0, Mononobe-Okabe has no solution. No seismic figure;
// the notice, what to change, stands under the cases in a failed check's
// colour; the static case keeps its figures.
void PracticeSectionTest::anUnstableBackfillsNoticeStandsInTheEarthquakesColumn() {
  const SavedDesign design = Design({}, {{"beta", "30"}, {"kh", "0.15"}});
  const CalculationReport report =
      MakeCalculationReport(design, NumberFormat{}, "", DesignFileBytes(design), {});
  const PracticeCheckRow* unstable = nullptr;
  for (const PracticeCheckRow& row : report.practice.rows) {
    if (row.id == PracticeCheckId::SeismicUnstable) unstable = &row;
  }
  QVERIFY(unstable && !unstable->note.empty());
  const std::vector<QStringList> rows = StabilityRows(design);
  QCOMPARE(rows.size(), std::size_t{7});
  for (std::size_t r = 1; r < 6; ++r) QCOMPARE(rows[r].at(2), U("—"));
  QCOMPARE(rows[6], QStringList({U(unstable->name), U(unstable->note)}));
  const QString html = PracticeSection(report);
  const QString failed = practice_cells::VerdictColour(PracticeVerdict::Failed).name();
  QVERIFY2(html.contains("colspan=\"2\"><span style=\"color:" + failed + "\">" +
                         U(unstable->note).toHtmlEscaped()),
           qPrintable(html));
  const SectionText text = Section(design);
  QVERIFY(text.HasEveryWordOf(unstable->note));
}

// The basis between two page breaks: its page holds neither the table of
// the data before it nor the coefficients after it.
void PracticeSectionTest::theBasisStandsOnAPageOfItsOwn() {
  const SectionText text = Section(Design({}));
  QVERIFY(!text.joined.isEmpty());
  const QString basis = Read("مبنای محاسبات کنترل");
  const QString data = Read("مقدار در کنترل");
  // The coefficients' paragraph as pdftotext reads it, right to left.
  const QString coefficients = QStringLiteral("H'=4.2m،Ka=0.271");
  qsizetype at = -1;
  for (qsizetype i = 0; i < text.pages.size(); ++i) {
    if (text.pages[i].contains(basis)) at = i;
  }
  QVERIFY2(at > 0, qPrintable(text.pages.join("\n----\n")));
  QVERIFY2(!text.pages[at].contains(data), qPrintable(text.pages[at]));
  QVERIFY2(!text.pages[at].contains(coefficients), qPrintable(text.pages[at]));
  QVERIFY(text.pages[at - 1].contains(data) || text.pages[at - 1].contains(Read("داده")));
  QVERIFY2(at + 1 < text.pages.size() && text.pages[at + 1].contains(coefficients),
           qPrintable(text.pages.value(at + 1)));
}

QTEST_MAIN(PracticeSectionTest)
#include "practice_section_test.moc"
