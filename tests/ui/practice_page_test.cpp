// The details window's page of the check to current practice and its page
// of the project fields: made on first use, the boxes that set the check's
// data and the project fields, the method's wall, a design file that brings
// them back, the heading with both verdicts, a refusal's notice in place of
// the figures, and controls a screen reader names and the keyboard reaches.

#include "ui/details_window/practice_page.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QWheelEvent>
#include <limits>
#include <memory>

#include "design/box_names.h"
#include "practice_check/check_data.h"
#include "practice_check/check_derivation.h"
#include "tests/design_file_samples.h"
#include "tests/ui/window_driver.h"
#include "ui/details_window/details_window.h"
#include "ui/details_window/practice_cells.h"
#include "ui/details_window/practice_data_rows.h"
#include "ui/details_window/project_page.h"
#include "ui/drawings/scale_drawing_view.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

// The tab of each page, by its title.
int TabOf(const QTabWidget& pages, const char* title) {
  for (int t = 0; t < pages.count(); ++t) {
    if (pages.tabText(t) == Utf8(title)) return t;
  }
  return -1;
}

QString Datum(MainWindow& window, const char* key) {
  return window.Files().Extras().Check()[CheckDatumIndex(key)];
}

}  // namespace

class PracticePageTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }

  void madeOnFirstUse();
  void theBoxesSetTheChecksData();
  void theMethodsWallReturnsTheDimensionsOnly();
  void aSeismicZoneOffersHalfItsAcceleration();
  void aDesignFileBringsThemBack();
  void theHeadingNamesBothVerdicts();
  void theTablesShowEveryCheckAndEverySteel();
  void theSheetShowsTheDerivationAsTheReport();
  void theStabilityStandsWithAndWithoutTheEarthquake();
  void aFigureNotComputedIsTheDash();
  void theStabilityFitsTheNarrowestWindow();
  void everyColumnTitleShowsWhole();
  void theWheelScrollsPastTheChoices();
  void aRunChecksTheWallAgain();
  void aRefusedDimensionShowsItsNoticeAndNoFigure();
  void aRefusedDatumShowsItsNoticeAndNoFigure();
  void aRefusalFromAnyCheckHidesEveryFigure();
  void theProjectFieldsAreTypedAndKept();
  void everyControlIsNamedAndReachedByTheKeyboard();

 private:
  PracticePage& OpenPage();
  QWidget& Control(const char* key);
  std::unique_ptr<MainWindow> window_;
  DetailsWindow* details_ = nullptr;
  QTemporaryDir folder_;
};

void PracticePageTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  Click(*window_, "Command1");
  details_ = nullptr;
}

PracticePage& PracticePageTest::OpenPage() {
  Click(*window_, "Command6");
  details_ = window_->Details();
  if (!details_ || !QTest::qWaitForWindowExposed(details_)) qFatal("no details window");
  auto* pages = details_->findChild<QTabWidget*>();
  pages->setCurrentIndex(TabOf(*pages, "ضوابط روز"));
  auto* page = details_->findChild<PracticePage*>();
  if (!page || !page->isVisible()) qFatal("the page of the check is not shown");
  return *page;
}

QWidget& PracticePageTest::Control(const char* key) {
  auto* control = details_->findChild<QWidget*>(key);
  if (!control) qFatal("no control %s", key);
  return *control;
}

void PracticePageTest::madeOnFirstUse() {
  Click(*window_, "Command6");
  details_ = window_->Details();
  QVERIFY(QTest::qWaitForWindowExposed(details_));
  // The window opens on its first page; the check waits for its own.
  QVERIFY(!details_->findChild<PracticePage*>());
  QVERIFY(!details_->findChild<ProjectPage*>());
  OpenPage();
  QVERIFY(details_->findChild<PracticePage*>());
}

void PracticePageTest::theBoxesSetTheChecksData() {
  PracticePage& page = OpenPage();
  auto& width = static_cast<QLineEdit&>(Control("B_check_cm"));
  width.setFocus();
  QTest::keyClicks(&width, "260");
  QCOMPARE(Datum(*window_, "B_check_cm"), QString("260"));
  // Checked again at once: the wall is 2.60 m wide.
  QCOMPARE(page.Shown().wall.B, 2.60);

  auto& cohesion = static_cast<QComboBox&>(Control("backfill_cohesion"));
  QCOMPARE(cohesion.currentText(), Utf8("نادیده گرفته شود"));
  cohesion.setFocus();
  QTest::keyClick(&cohesion, Qt::Key_Down);
  QCOMPARE(cohesion.currentText(), Utf8("رانکین با ترک کششی"));
  QCOMPARE(Datum(*window_, "backfill_cohesion"), QString("tension_crack"));
  QVERIFY(page.Shown().soil.tensionCrack);
  // Back to the first option: the default, an empty text.
  QTest::keyClick(&cohesion, Qt::Key_Up);
  QCOMPARE(Datum(*window_, "backfill_cohesion"), QString());
  QVERIFY(!page.Shown().soil.tensionCrack);

  auto& passive = static_cast<QComboBox&>(Control("passive"));
  passive.setFocus();
  QTest::keyClick(&passive, Qt::Key_Down);
  QCOMPARE(Datum(*window_, "passive"), QString("counted"));
}

void PracticePageTest::theMethodsWallReturnsTheDimensionsOnly() {
  PracticePage& page = OpenPage();
  DesignExtras& extras = window_->Files().Extras();
  for (const std::string_view key : kWallDimensionKeys)
    extras.SetCheckDatum(CheckDatumIndex(key), "40");
  extras.SetCheckDatum(CheckDatumIndex("beta"), "10");
  extras.SetCheckDatum(CheckDatumIndex("stem_front_batter_cm"), "5");
  QCOMPARE(static_cast<QLineEdit&>(Control("stem_top_cm")).text(), QString("40"));
  QTest::mouseClick(&Control("methodsWall"), Qt::LeftButton);
  // The method's stem stands with a vertical front face.
  QCOMPARE(Datum(*window_, "stem_front_batter_cm"), QString());
  for (const std::string_view key : kWallDimensionKeys) {
    QCOMPARE(extras.Check()[CheckDatumIndex(key)], QString());
    QCOMPARE(static_cast<QLineEdit&>(Control(std::string(key).c_str())).text(), QString());
  }
  // The slope is no dimension of the wall.
  QCOMPARE(Datum(*window_, "beta"), QString("10"));
  // The method's wall: its footing width is the run's unrounded one, and
  // the empty box shows it in grey (the defaults give B = 2.52 m).
  QCOMPARE(qRound(page.Shown().wall.B * 100), 252);
  QCOMPARE(static_cast<QLineEdit&>(Control("B_check_cm")).placeholderText(), QString("252"));
}

// Standard 2800's high-hazard zone, A = 0.30: kh = 0.15 in the kh box, and
// the wall is checked in that earthquake; the offer says when to type more.
void PracticePageTest::aSeismicZoneOffersHalfItsAcceleration() {
  PracticePage& page = OpenPage();
  auto& offer = static_cast<QComboBox&>(Control("khOffer"));
  QCOMPARE(offer.count(), 5);
  QVERIFY(offer.toolTip().contains("11.6.5.2.2"));
  QVERIFY(!page.Shown().seismicCase);
  offer.setFocus();
  QTest::keyClick(&offer, Qt::Key_Down);  // very high, A = 0.35
  QCOMPARE(Datum(*window_, "kh"), QString("0.175"));
  QTest::keyClick(&offer, Qt::Key_Down);  // high, A = 0.30
  QCOMPARE(Datum(*window_, "kh"), QString("0.15"));
  QCOMPARE(static_cast<QLineEdit&>(Control("kh")).text(), QString("0.15"));
  QVERIFY(page.Shown().seismicCase);
  QCOMPARE(page.Shown().soil.kh, 0.15);
  QVERIFY(offer.currentText().contains("kh = 0.15"));
}

void PracticePageTest::aDesignFileBringsThemBack() {
  OpenPage();
  QVERIFY(folder_.isValid());
  const QString path = folder_.filePath("checked.rwall");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(
      design_file_samples::DefaultsWith("\"stem_base_cm\": \"\"", "\"stem_base_cm\": \"45.5\"")
          .replace("\"passive\": \"\"", "\"passive\": \"counted\"")
          .replace("\"checker\": \"\"", "\"checker\": \"R. Karimi\""));
  file.close();
  QCOMPARE(window_->Files().OpenFrom(path), QString());
  QCOMPARE(static_cast<QLineEdit&>(Control("stem_base_cm")).text(), QString("45.5"));
  QCOMPARE(static_cast<QComboBox&>(Control("passive")).currentIndex(), 1);
  // The project page, made after the file opened, shows its fields too.
  auto* pages = details_->findChild<QTabWidget*>();
  pages->setCurrentIndex(TabOf(*pages, "پروژه"));
  QCOMPARE(static_cast<QLineEdit&>(Control("checker")).text(), QString("R. Karimi"));
  // A first version's file empties them again.
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(design_file_samples::FirstVersionDefaults());
  file.close();
  QCOMPARE(window_->Files().OpenFrom(path), QString());
  QCOMPARE(static_cast<QLineEdit&>(Control("checker")).text(), QString());
  QCOMPARE(static_cast<QLineEdit&>(Control("stem_base_cm")).text(), QString());
  QCOMPARE(static_cast<QComboBox&>(Control("passive")).currentIndex(), 0);
}

void PracticePageTest::theHeadingNamesBothVerdicts() {
  PracticePage& page = OpenPage();
  const QString heading = Control("practiceHeading").property("text").toString();
  QVERIFY2(heading.startsWith(Utf8("روش: طرح کامل است.\nکنترل با ضوابط روز: ")),
           qPrintable(heading));
  const PracticeCheck& check = page.Shown();
  QVERIFY(check.outcome == CheckOutcome::Complete || check.outcome == CheckOutcome::Failed);
  if (check.outcome == CheckOutcome::Failed) {
    QVERIFY2(
        heading.contains(
            Utf8("%1 کنترل از %2 برقرار نیست").arg(check.FailingCount()).arg(check.rows.size())),
        qPrintable(heading));
  } else {
    QVERIFY2(heading.contains(Utf8("همه %1 کنترل برقرار است").arg(check.rows.size())),
             qPrintable(heading));
  }
  // The cost's steel is the cost model's, less than the schedule's: the
  // heading says which bars it leaves out.
  const QString why = Control("practiceHeading").toolTip();
  QVERIFY2(why.contains(Utf8("میلگردهای انتظار")) && why.contains(Utf8("جزئیات آرماتور")),
           qPrintable(why));
  // A stopped run is named as the details window names it.
  Box(*window_, box::kSizeFactor)->setText("0.3");
  Click(*window_, "Command1");
  const QString stopped = Control("practiceHeading").property("text").toString();
  QVERIFY2(stopped.startsWith(Utf8("روش: طراحی در کنترل «")), qPrintable(stopped));
}

// The page shows the check's calculation sheet as the report prints it:
// every heading and formula of the derivation, and its forces' table with
// the stem's weight first (the defaults: 0.3 x 3.78 x 2.4 = 2.72 t/m at
// 0.84 + 0.15 = 0.99 m, 2.69 t.m/m).
void PracticePageTest::theSheetShowsTheDerivationAsTheReport() {
  PracticePage& page = OpenPage();
  auto& sheet = Control("practiceDerivation");
  QStringList shown;
  for (const QLabel* label : sheet.findChildren<QLabel*>()) shown << label->text();
  const std::vector<DerivationPart> parts = DeriveCheck(page.Shown(), NumberFormat{});
  QVERIFY(parts.size() >= 5);
  for (const DerivationPart& part : parts) {
    QVERIFY2(shown.contains(Utf8(part.heading)), part.heading.c_str());
    for (const DerivationLine& line : part.lines) {
      if (!line.formula.empty()) QVERIFY2(shown.contains(Utf8(line.formula)), line.formula.c_str());
    }
  }
  const auto tables = sheet.findChildren<QTableWidget*>();
  QVERIFY(!tables.isEmpty());
  QCOMPARE(tables.front()->item(0, 2)->text(), QStringLiteral("2.72"));
  QCOMPARE(tables.front()->item(0, 3)->text(), QStringLiteral("0.99"));
  QCOMPARE(tables.front()->item(0, 4)->text(), QStringLiteral("2.69"));
  if (qEnvironmentVariableIsSet("WALL_SHEET_SHOT")) {
    page.window()->resize(1100, 900);
    auto* area = page.findChild<QScrollArea*>();
    area->ensureWidgetVisible(&sheet);
    QTest::qWait(200);
    page.window()->grab().save(qEnvironmentVariable("WALL_SHEET_SHOT"));
  }
}

void PracticePageTest::theTablesShowEveryCheckAndEverySteel() {
  PracticePage& page = OpenPage();
  const PracticeCheck& check = page.Shown();
  auto& checks = static_cast<QTableWidget&>(Control("practiceChecks"));
  // Each check's row: its name over its clause, its verdict; its formula on
  // the line under it, across the table.
  int r = 0;
  for (const PracticeCheckRow& row : check.rows) {
    QVERIFY2(r < checks.rowCount(), row.formula.c_str());
    QCOMPARE(checks.item(r, 0)->text(), Utf8(row.name) + '\n' + Utf8(row.clause));
    QCOMPARE(checks.item(r, 4)->text(),
             Utf8(row.verdict == PracticeVerdict::Passed   ? "برقرار"
                  : row.verdict == PracticeVerdict::Failed ? "برقرار نیست"
                                                           : "محاسبه نشد"));
    ++r;
    if (!row.formula.empty()) {
      QCOMPARE(checks.item(r, 0)->text(), QString::fromStdString(row.formula));
      QCOMPARE(checks.columnSpan(r, 0), checks.columnCount());
      ++r;
    }
    if (!row.note.empty()) ++r;
  }
  QCOMPARE(r, checks.rowCount());
  auto& steel = static_cast<QTableWidget&>(Control("practiceSteel"));
  QStringList bars;
  for (int row = 0; row < steel.rowCount(); ++row) {
    if (steel.columnSpan(row, 0) == 1) bars << steel.item(row, 3)->text();
  }
  QStringList expected;
  for (const SteelRow& row : check.steel) expected << QString::fromStdString(row.bars);
  QCOMPARE(bars, expected);
  // The wall drawn to scale is the check's own.
  auto& drawing = static_cast<ScaleDrawingView&>(Control("practiceDrawing"));
  QVERIFY(drawing.isVisible());
  QCOMPARE(drawing.Drawing().geometry.stem.size(), check.drawing.stem.size());
  for (std::size_t i = 0; i < check.drawing.stem.size(); ++i) {
    QCOMPARE(drawing.Drawing().geometry.stem[i].x, check.drawing.stem[i].x);
    QCOMPARE(drawing.Drawing().geometry.stem[i].y, check.drawing.stem[i].y);
  }
  // The defaults' stem: a 42 cm base needs at least 0.0018 x 100 x 42 =
  // 7.56 cm2/m, shown to the hundredth.
  QCOMPARE(steel.item(0, 2)->text(), QString("7.56"));
}

// The stability table's cells, row by row.
std::vector<QStringList> CellsOf(const QTableWidget& table) {
  std::vector<QStringList> rows;
  for (int r = 0; r < table.rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c) {
      if (table.columnSpan(r, c) == 0 || !table.item(r, c)) continue;
      cells << table.item(r, c)->text();
    }
    rows.push_back(cells);
  }
  return rows;
}

// The defaults' wall, the static case and the seismic case side by side.
// By hand, without an earthquake: FS 22.310543 / 5.688515 = 3.92 >= 1.5,
// sliding 0.6 x 14.2884 / 4.063225 = 2.11 >= 1.5, |e| = 0.0967 <= B/6 =
// 0.42, qmax 6.975 t/m2 = 0.698 <= qa = 2.4 kg/cm2, Ka = tan2(27.5) = 0.271.
// With kh = 0.15 (the check's tests work it): FS 1.691316 >= 1.1 and
// 1.136620 >= 1.1, |e| = 0.621768 <= B/3 = 0.84, qmax 14.924989 t/m2 = 1.49
// <= 1.33 x 2.4 = 3.19 kg/cm2, KAE = 0.360098. kh = 0 leaves the seismic
// column a dash; a 30 degree slope with kh = 0.15 (35 - 30 - atan 0.15 < 0)
// too, with the unstable backfill's notice across both cases in red.
void PracticePageTest::theStabilityStandsWithAndWithoutTheEarthquake() {
  PracticePage& page = OpenPage();
  auto& table = static_cast<QTableWidget&>(Control("practiceStability"));
  QVERIFY(table.isVisible());
  QCOMPARE(table.horizontalHeaderItem(1)->text(), Utf8("بدون زلزله"));
  QCOMPARE(table.horizontalHeaderItem(2)->text(), Utf8("در زلزله"));
  const QString holds = '\n' + Utf8("برقرار");
  const QString dash = Utf8("—");
  const QStringList figures = {"3.92 >= 1.5", "2.11 >= 1.5", "0.0967 <= 0.42 = B/6",
                               "0.698 <= 2.4 = qa"};
  DesignExtras& extras = window_->Files().Extras();
  extras.SetCheckDatum(CheckDatumIndex("kh"), "0.15");
  QVERIFY(page.Shown().seismicCase);
  const std::vector<QStringList> quake = {
      {Utf8("FS واژگونی"), figures[0] + holds, "1.69 >= 1.1" + holds},
      {Utf8("FS لغزش"), figures[1] + holds, "1.14 >= 1.1" + holds},
      {QChar(0x200E) + QStringLiteral("|e|\nm"), figures[2] + holds, "0.622 <= 0.84 = B/3" + holds},
      {"qmax\nkg/cm2", figures[3] + holds, "1.49 <= 3.19 = 1.33 qa" + holds},
      {"Ka / KAE", "Ka = 0.271", "KAE = 0.36"},
  };
  QCOMPARE(CellsOf(table), quake);
  QCOMPARE(table.item(0, 2)->foreground().color(),
           practice_cells::VerdictColour(PracticeVerdict::Passed));

  extras.SetCheckDatum(CheckDatumIndex("kh"), QString());
  QVERIFY(!page.Shown().seismicCase);
  const std::vector<QStringList> calm = CellsOf(table);
  QCOMPARE(calm.size(), std::size_t{5});
  for (std::size_t r = 0; r < 4; ++r) {
    QCOMPARE(calm[r].at(1), figures[static_cast<int>(r)] + holds);
    QCOMPARE(calm[r].at(2), dash);
  }
  QCOMPARE(calm[4].at(2), dash);

  extras.SetCheckDatum(CheckDatumIndex("kh"), "0.15");
  extras.SetCheckDatum(CheckDatumIndex("beta"), "30");
  QVERIFY(page.Shown().seismicUnstable);
  const std::vector<QStringList> unstable = CellsOf(table);
  QCOMPARE(unstable.size(), std::size_t{6});
  for (std::size_t r = 0; r < 5; ++r) QCOMPARE(unstable[r].at(2), dash);
  const PracticeCheckRow* row = nullptr;
  for (const PracticeCheckRow& r : page.Shown().rows) {
    if (r.id == PracticeCheckId::SeismicUnstable) row = &r;
  }
  QVERIFY(row && !row->note.empty());
  QCOMPARE(unstable[5], QStringList({Utf8(row->name), QString::fromStdString(row->note)}));
  QCOMPARE(table.columnSpan(5, 1), 2);
  QCOMPARE(table.item(5, 1)->foreground().color(),
           practice_cells::VerdictColour(PracticeVerdict::Failed));
}

// At the narrowest and the widest window the check's page is read without
// scrolling sideways: the table's columns within its width, the page within
// the window, each row as tall as its cells' text.
// The cost line and the comparison of the two walls show a figure the check
// could not compute (no bars for a steel, no thrust) as the dash, never as
// "nan" or "inf"; a computed one at three significant digits.
void PracticePageTest::aFigureNotComputedIsTheDash() {
  const NumberFormat format;
  const QString dash = Utf8("—");
  QCOMPARE(practice_cells::FigureOrNone(std::numeric_limits<double>::quiet_NaN(), format), dash);
  QCOMPARE(practice_cells::FigureOrNone(std::numeric_limits<double>::infinity(), format), dash);
  QCOMPARE(practice_cells::FigureOrNone(-std::numeric_limits<double>::infinity(), format), dash);
  QCOMPARE(practice_cells::FigureOrNone(2.11, format), QString("2.11"));
}

void PracticePageTest::theStabilityFitsTheNarrowestWindow() {
  OpenPage();
  window_->Files().Extras().SetCheckDatum(CheckDatumIndex("kh"), "0.15");
  auto& table = static_cast<QTableWidget&>(Control("practiceStability"));
  auto* scroll = details_->findChild<PracticePage*>()->findChild<QScrollArea*>();
  for (const int width : {380, 640}) {
    details_->resize(width, 800);
    QCoreApplication::processEvents();
    QTRY_VERIFY2(details_->width() == width, qPrintable(QString::number(details_->width())));
    QTRY_COMPARE(scroll->widget()->width(), scroll->viewport()->width());
    int columns = 0;
    for (int c = 0; c < table.columnCount(); ++c) columns += table.columnWidth(c);
    QVERIFY2(
        columns <= table.viewport()->width(),
        qPrintable(
            QStringLiteral("%1: %2 > %3").arg(width).arg(columns).arg(table.viewport()->width())));
    for (int r = 0; r < table.rowCount(); ++r) {
      for (int c = 0; c < table.columnCount(); ++c) {
        if (!table.item(r, c)) continue;
        const QRect room(0, 0, table.columnWidth(c) * table.columnSpan(r, c) - 8, QWIDGETSIZE_MAX);
        const int lines = QFontMetrics(table.font())
                              .boundingRect(room, Qt::TextWordWrap, table.item(r, c)->text())
                              .height();
        QVERIFY2(table.rowHeight(r) >= lines, qPrintable(table.item(r, c)->text()));
      }
    }
  }
}

// Each header is as tall as the lines its titles wrap to in their columns:
// "طول مهاری ld cm" takes three in the steel's narrow column, and a header
// two lines tall cut its "cm" off.
void PracticePageTest::everyColumnTitleShowsWhole() {
  OpenPage();
  for (const char* name : {"practiceChecks", "practiceSteel"}) {
    auto& table = static_cast<QTableWidget&>(Control(name));
    const QHeaderView& header = *table.horizontalHeader();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int c = 0; c < table.columnCount(); ++c) {
      const QString title = table.horizontalHeaderItem(c)->text();
      // The lines the title breaks into at its column's width.
      QTextLayout layout(title, header.font());
      QTextOption wrap;
      wrap.setWrapMode(QTextOption::WordWrap);
      layout.setTextOption(wrap);
      layout.beginLayout();
      int lines = 0;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(table.columnWidth(c) - 2 * margin);
        ++lines;
      }
      layout.endLayout();
      QVERIFY2(header.height() >= lines * QFontMetrics(header.font()).height(),
               qPrintable(QStringLiteral("%1: %2 lines").arg(title).arg(lines)));
    }
  }
}

// One notch of the wheel, down, over the middle of `widget`; whether the
// widget accepted it.
bool WheelDown(QWidget& widget) {
  const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
  QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &wheel);
  return wheel.isAccepted();
}

// The page scrolled with the wheel scrolls on over a choice and leaves it
// as it was; before, the pointer passing over "passive resistance" counted
// it, and over the seismic zones wrote a kh. A choice with the focus still
// takes the wheel.
void PracticePageTest::theWheelScrollsPastTheChoices() {
  PracticePage& page = OpenPage();
  auto* scroll = page.findChild<QScrollArea*>();
  QVERIFY(scroll);
  const QList<QComboBox*> choices = page.findChildren<QComboBox*>();
  QVERIFY(choices.size() >= 3);  // the cohesion, the passive resistance, the seismic zone
  for (QComboBox* choice : choices) {
    const QByteArray name = choice->objectName().toUtf8();
    QVERIFY2(choice->count() > 1, name);
    choice->setCurrentIndex(0);
    scroll->setFocus();
    const DesignExtras::CheckTexts before = window_->Files().Extras().Check();
    // Left unaccepted, for Qt to hand it on to the page (Qt hands a wheel
    // sent by a program, as here, to its receiver only).
    QVERIFY2(!WheelDown(*choice), name);
    QVERIFY2(choice->currentIndex() == 0, name);
    QVERIFY2(window_->Files().Extras().Check() == before, name);
    choice->setFocus();
    WheelDown(*choice);
    QVERIFY2(choice->currentIndex() == 1, name + ": the focused choice takes no wheel");
  }
}

void PracticePageTest::aRunChecksTheWallAgain() {
  PracticePage& page = OpenPage();
  const double before = page.Shown().wall.Htot;
  Box(*window_, box::kHeight)->setText("4");
  Click(*window_, "Command1");
  QVERIFY(page.Shown().wall.Htot > before);
  // No run gives no B and t: the check is not reached, and shows no figure.
  Box(*window_, box::kHeight)->setText("-1");
  Click(*window_, "Command1");
  QCOMPARE(page.Shown().outcome, CheckOutcome::NotReached);
  QVERIFY(!Control("practiceChecks").isVisible());
  QVERIFY(!Control("practiceNotice").isVisible());
}

void PracticePageTest::aRefusedDimensionShowsItsNoticeAndNoFigure() {
  PracticePage& page = OpenPage();
  QVERIFY(Control("practiceChecks").isVisible());
  QVERIFY(!Control("practiceNotice").isVisible());
  // A stem thinner at its base than at its top cannot be built.
  auto& base = static_cast<QLineEdit&>(Control("stem_base_cm"));
  base.setFocus();
  QTest::keyClicks(&base, "20");
  QCOMPARE(page.Shown().outcome, CheckOutcome::Dimensions);
  auto& notice = static_cast<QLabel&>(Control("practiceNotice"));
  QVERIFY(notice.isVisible());
  QCOMPARE(notice.text(), QString::fromStdString(page.Shown().notice));
  QVERIFY(!notice.text().isEmpty());
  QVERIFY(!Control("practiceChecks").isVisible());
  QVERIFY(!Control("practiceSteel").isVisible());
  QVERIFY(!Control("practiceDrawing").isVisible());
  QVERIFY(!static_cast<ScaleDrawingView&>(Control("practiceDrawing")).Drawing().HasWall());
  QCOMPARE(static_cast<QTableWidget&>(Control("practiceChecks")).rowCount(), 0);
  // No figure of the refused wall in the boxes either: the defaults in words.
  QCOMPARE(static_cast<QLineEdit&>(Control("B_check_cm")).placeholderText(),
           Utf8(kCheckData[CheckDatumIndex("B_check_cm")].defaultWords));
  // Mended (the method's footing is 42 cm thick), the figures come back.
  base.selectAll();
  QTest::keyClicks(&base, "45");
  QCOMPARE(Datum(*window_, "stem_base_cm"), QString("45"));
  QVERIFY(!notice.isVisible());
  QVERIFY(Control("practiceChecks").isVisible());
}

void PracticePageTest::aRefusedDatumShowsItsNoticeAndNoFigure() {
  PracticePage& page = OpenPage();
  auto& slope = static_cast<QLineEdit&>(Control("beta"));
  slope.setFocus();
  QTest::keyClicks(&slope, "abc");
  QCOMPARE(page.Shown().outcome, CheckOutcome::Data);
  auto& notice = static_cast<QLabel&>(Control("practiceNotice"));
  QVERIFY(notice.isVisible());
  // The notice names the datum by its label.
  QVERIFY2(notice.text().contains(Utf8(kCheckData[CheckDatumIndex("beta")].words)),
           qPrintable(notice.text()));
  QVERIFY(!Control("practiceChecks").isVisible());
  const QString heading = Control("practiceHeading").property("text").toString();
  QVERIFY2(heading.contains(Utf8("داده‌ای پذیرفته نشد")), qPrintable(heading));
}

void PracticePageTest::aRefusalFromAnyCheckHidesEveryFigure() {
  // Whatever the check refuses, the page shows its notice and no row.
  PracticePage& page = OpenPage();
  PracticeCheck refused;
  refused.outcome = CheckOutcome::Dimensions;
  refused.outcomeWord = "dimensions";
  refused.notice = "پاشنه منفی است";
  refused.rows.push_back({});
  refused.steel.push_back({});
  page.ShowCheck(refused);
  QCOMPARE(static_cast<QLabel&>(Control("practiceNotice")).text(), Utf8("پاشنه منفی است"));
  QVERIFY(Control("practiceNotice").isVisible());
  QVERIFY(!Control("practiceChecks").isVisible());
  QCOMPARE(static_cast<QTableWidget&>(Control("practiceChecks")).rowCount(), 0);
  QCOMPARE(static_cast<QTableWidget&>(Control("practiceSteel")).rowCount(), 0);
}

void PracticePageTest::theProjectFieldsAreTypedAndKept() {
  OpenPage();
  auto* pages = details_->findChild<QTabWidget*>();
  pages->setCurrentIndex(TabOf(*pages, "پروژه"));
  auto& project = static_cast<QLineEdit&>(Control("project"));
  project.setFocus();
  QTest::keyClicks(&project, "Ring road");
  auto& note = static_cast<QPlainTextEdit&>(Control("note"));
  note.setFocus();
  QTest::keyClicks(&note, "a");
  QTest::keyClick(&note, Qt::Key_Return);
  QTest::keyClicks(&note, "b");
  const DesignExtras& extras = window_->Files().Extras();
  QCOMPARE(extras.Project()[0], QString("Ring road"));
  QCOMPARE(extras.Project()[kProjectFields.size() - 1], QString("a\nb"));
  // Saved and opened again, the boxes hold them.
  const QString path = folder_.filePath("project.rwall");
  QCOMPARE(window_->Files().SaveTo(path), QString());
  project.clear();
  window_->Files().Extras().SetProjectField(0, "other");
  QCOMPARE(project.text(), QString("other"));
  QCOMPARE(window_->Files().OpenFrom(path), QString());
  QCOMPARE(project.text(), QString("Ring road"));
  QCOMPARE(note.toPlainText(), QString("a\nb"));
}

void PracticePageTest::everyControlIsNamedAndReachedByTheKeyboard() {
  PracticePage& page = OpenPage();
  // Every datum has its control, each with a name a screen reader says.
  for (const CheckDatum& datum : kCheckData) {
    QWidget& control = Control(datum.key);
    QCOMPARE(control.accessibleName(), Utf8(datum.words));
    QVERIFY(control.focusPolicy() & Qt::TabFocus);
  }
  for (const char* name : {"methodsWall", "khOffer", "practiceRatios", "practiceStability",
                           "practiceChecks", "practiceSteel"})
    QVERIFY2(!Control(name).accessibleName().isEmpty(), name);
  // Tab walks the boxes in the rows' order, the button after the wall's
  // dimensions, then the checks' bars and the tables: the stability's first.
  QStringList expected;
  for (const PracticeDataRow& row : kPracticeDataRows) {
    if (row.kind == PracticeRowKind::Datum)
      expected << QString::fromUtf8(row.key.data(), row.key.size());
    if (row.kind == PracticeRowKind::MethodsWall) expected << "methodsWall";
    if (row.kind == PracticeRowKind::KhOffer) expected << "khOffer";
  }
  expected << "practiceRatios"
           << "practiceStability"
           << "practiceChecks"
           << "practiceSteel";
  QWidget& first = Control(kPracticeDataRows[1].key.data());
  first.setFocus();
  QStringList walked;
  QWidget* at = &first;
  for (int i = 0; i < expected.size(); ++i) {
    walked << at->objectName();
    at = at->nextInFocusChain();
    // As Tab goes: past what takes no focus and what is hidden (the
    // comparison of the designed wall until a dimension is designed).
    while (at && (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisibleTo(&page)))
      at = at->nextInFocusChain();
    if (!at) break;
  }
  QCOMPARE(walked, expected);
  // The project fields, likewise.
  auto* pages = details_->findChild<QTabWidget*>();
  pages->setCurrentIndex(TabOf(*pages, "پروژه"));
  for (const ProjectField& field : kProjectFields)
    QCOMPARE(Control(field.key).accessibleName(), Utf8(field.words));
}

QTEST_MAIN(PracticePageTest)
#include "practice_page_test.moc"
