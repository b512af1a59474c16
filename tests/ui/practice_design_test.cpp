// The details window's design to current practice as a user meets it: the
// failing checks first and in view; the button finds the wall and fills the dimension boxes in a
// look of their own, each with what governs it in its tooltip, and sets the method's wall beside
// the designed one; a dimension typed over is kept for the next search; a search cancelled leaves
// every box as it was; the design file keeps which dimensions were designed.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

#include "design/design_inputs.h"
#include "design/memory_boxes.h"
#include "design_file/saved_design.h"
#include "design_search/design_search.h"
#include "practice_check/check_data.h"
#include "tests/ui/window_driver.h"
#include "ui/details_window/check_ratio_list.h"
#include "ui/details_window/details_window.h"
#include "ui/details_window/practice_design_bar.h"
#include "ui/details_window/practice_page.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

int TabOf(const QTabWidget& pages, const char* title) {
  for (int t = 0; t < pages.count(); ++t) {
    if (pages.tabText(t) == Utf8(title)) return t;
  }
  return -1;
}

std::size_t DimensionIndex(std::string_view key) {
  for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
    if (kWallDimensionKeys[i] == key) return i;
  }
  return kWallDimensionKeys.size();
}

}  // namespace

class PracticeDesignTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }

  void theFailingChecksStandFirstAndInView();
  void theButtonFillsTheFreeDimensionsAsDesigned();
  void aDimensionTypedOverIsFixedForTheNextSearch();
  void aCancelledSearchLeavesEveryBoxAsItWas();
  void aSearchWhoseDataChangedMeanwhileIsSetAside();
  void theDesignFileKeepsWhichDimensionsWereDesigned();

 private:
  PracticePage& OpenPage();
  QLineEdit& Box(const char* key);
  // Presses the button and waits for the search's end.
  void Design();
  DesignExtras& Extras() { return window_->Files().Extras(); }
  // Types the footing's thickness, the stem's top and no key: the search
  // then sizes B, the toe and the stem's base, a grid it walks in
  // milliseconds.
  void FixSome();

  std::unique_ptr<MainWindow> window_;
  DetailsWindow* details_ = nullptr;
  QTemporaryDir folder_;
};

void PracticeDesignTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  Click(*window_, "Command1");
}

PracticePage& PracticeDesignTest::OpenPage() {
  Click(*window_, "Command6");
  details_ = window_->Details();
  if (!details_ || !QTest::qWaitForWindowExposed(details_)) qFatal("no details window");
  auto* pages = details_->findChild<QTabWidget*>();
  pages->setCurrentIndex(TabOf(*pages, "ضوابط روز"));
  auto* page = details_->findChild<PracticePage*>();
  if (!page || !page->isVisible()) qFatal("the page of the check is not shown");
  return *page;
}

void PracticeDesignTest::FixSome() {
  for (const auto& [key, text] : {std::pair{"t_check_cm", "45"}, std::pair{"stem_top_cm", "30"},
                                  std::pair{"key_depth_cm", "0"}, std::pair{"key_width_cm", "0"}})
    Extras().SetCheckDatum(CheckDatumIndex(key), text);
}

QLineEdit& PracticeDesignTest::Box(const char* key) {
  auto* box = details_->findChild<QLineEdit*>(key);
  if (!box) qFatal("no box %s", key);
  return *box;
}

void PracticeDesignTest::Design() {
  auto* button = details_->findChild<QPushButton*>("designToPractice");
  QVERIFY(button);
  QVERIFY(button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
  auto* bar = details_->findChild<PracticeDesignBar*>();
  QTRY_VERIFY_WITH_TIMEOUT(!bar->Running(), 60000);
  QVERIFY(button->isEnabled());
}

// The defaults with least factors of safety of 5 against overturning and 3
// against sliding: FS overturning 3.922 (ratio 5 / 3.922 = 1.27) and sliding
// 2.110 (3 / 2.110 = 1.42) fail. They stand first, in the check's order, as
// red bars beyond 1, the others after them; at the details window's size on
// a 1280 x 800 screen (503 x 617 inside its frame) both are in view with the
// heading, without scrolling.
void PracticeDesignTest::theFailingChecksStandFirstAndInView() {
  PracticePage& page = OpenPage();
  details_->resize(503, 617);
  Extras().SetCheckDatum(CheckDatumIndex("FS_overturning_min"), "5");
  Extras().SetCheckDatum(CheckDatumIndex("FS_sliding_min"), "3");
  auto& list = *details_->findChild<QTableWidget*>("practiceRatios");
  QTRY_COMPARE(page.Shown().FailingCount(), 2);
  const struct {
    const char* ratio;
    PracticeVerdict verdict;
  } expected[] = {{"1.27", PracticeVerdict::Failed}, {"1.42", PracticeVerdict::Failed}};
  for (int r = 0; r < 2; ++r) {
    QCOMPARE(list.item(r, 1)->text(), QString(expected[r].ratio));
    QCOMPARE(list.item(r, 1)->data(check_ratio_list::kVerdictRole).toInt(),
             static_cast<int>(expected[r].verdict));
    QVERIFY(list.item(r, 1)->data(check_ratio_list::kRatioRole).toDouble() > 1);
  }
  QCOMPARE(list.item(0, 0)->text(), Utf8(page.Shown().rows[1].name));  // overturning
  for (int r = 2; r < list.rowCount(); ++r) {
    QVERIFY(list.item(r, 1)->data(check_ratio_list::kVerdictRole).toInt() !=
            static_cast<int>(PracticeVerdict::Failed));
  }
  // In view: the heading above the page's scrolling part, both failing rows
  // inside its viewport.
  QVERIFY(details_->findChild<QLabel*>("practiceHeading")->isVisible());
  auto* scroll = page.findChild<QScrollArea*>();
  QTRY_VERIFY(list.isVisible());
  for (int r = 0; r < 2; ++r) {
    const QRect cell = list.visualRect(list.model()->index(r, 1));
    const QPoint bottom = list.viewport()->mapTo(scroll->viewport(), cell.bottomLeft());
    QVERIFY2(scroll->viewport()->rect().contains(bottom),
             qPrintable(QStringLiteral("row %1 at %2").arg(r).arg(bottom.y())));
  }
  QCOMPARE(scroll->verticalScrollBar()->value(), 0);
}

// The search on the window's defaults, run here as the button runs it: the
// boxes must show what it found, in its own look, and the comparison both
// walls.
void PracticeDesignTest::theButtonFillsTheFreeDimensionsAsDesigned() {
  OpenPage();
  FixSome();
  QVERIFY(!details_->findChild<QWidget*>("designComparison")->isVisible());
  Design();
  DesignSearchInput input;
  // The main window's data as its boxes hold them.
  MemoryBoxes boxes(-1);
  for (const FileInput& file : kFileInputs) {
    auto* box = window_->findChild<QLineEdit*>(file.box);
    QVERIFY(box);
    boxes.SetText(file.box, box->text().toStdString());
  }
  input.inputs = ReadDesignInputs(boxes, window_->Format()).quantities;
  input.texts = Extras().CheckForCore();
  for (const char* key : {"B_check_cm", "toe_check_cm", "stem_base_cm"})
    input.texts[CheckDatumIndex(key)].clear();
  const DesignResult expected = DesignToCurrentPractice(input);
  QCOMPARE(expected.outcome, DesignOutcome::Complete);
  // The typed ones stay as typed, not designed.
  for (const char* key : {"t_check_cm", "stem_top_cm", "key_depth_cm", "key_width_cm"}) {
    QVERIFY2(!Extras().DesignedDimensions()[DimensionIndex(key)], key);
    QVERIFY2(!Box(key).property("designed").toBool(), key);
  }
  QCOMPARE(Box("t_check_cm").text(), QString("45"));
  for (const char* key : {"B_check_cm", "toe_check_cm", "stem_base_cm"}) {
    const std::size_t i = DimensionIndex(key);
    QLineEdit& box = Box(key);
    QCOMPARE(box.text(), QString::number(expected.dimensions[i] * 100));
    QVERIFY2(Extras().DesignedDimensions()[i], key);
    QVERIFY2(box.property("designed").toBool(), key);
    // Neither the typed look nor the method's grey.
    QVERIFY(box.palette().color(QPalette::Base) != details_->palette().color(QPalette::Base));
    QVERIFY(box.toolTip().contains(Utf8("طراحی‌شده به ضوابط روز")));
  }
  // What governs B stands in its tooltip by the check's name, or as the
  // cost or the grid's range.
  const std::string_view governsB = expected.governing[DimensionIndex("B_check_cm")];
  QVERIFY(!governsB.empty());
  QVERIFY(Box("B_check_cm").toolTip().contains(Utf8("حاکم")));
  // The designed wall passes every check; the comparison shows both walls.
  auto& comparison = *details_->findChild<QTableWidget*>("designComparison");
  QTRY_VERIFY(comparison.isVisible());
  QCOMPARE(comparison.columnCount(), 3);
  QCOMPARE(comparison.item(0, 2)->text(), Box("B_check_cm").text());
  QVERIFY(details_->findChild<PracticePage*>()->Shown().outcome == CheckOutcome::Complete);
}

void PracticeDesignTest::aDimensionTypedOverIsFixedForTheNextSearch() {
  OpenPage();
  FixSome();
  Design();
  QLineEdit& width = Box("B_check_cm");
  width.setFocus();
  width.selectAll();
  QTest::keyClicks(&width, "400");
  QVERIFY(!Extras().DesignedDimensions()[DimensionIndex("B_check_cm")]);
  QVERIFY(!width.property("designed").toBool());
  Design();
  // The typed width stays; the others are sized again around it.
  QCOMPARE(width.text(), QString("400"));
  QVERIFY(!Extras().DesignedDimensions()[DimensionIndex("B_check_cm")]);
  QVERIFY(Extras().DesignedDimensions()[DimensionIndex("toe_check_cm")]);
  QCOMPARE(details_->findChild<PracticePage*>()->Shown().wall.B, 4.0);
}

void PracticeDesignTest::aCancelledSearchLeavesEveryBoxAsItWas() {
  OpenPage();
  Extras().SetCheckDatum(CheckDatumIndex("t_check_cm"), "45");
  const DesignExtras::CheckTexts before = Extras().Check();
  auto* button = details_->findChild<QPushButton*>("designToPractice");
  auto* cancel = details_->findChild<QPushButton*>("cancelDesign");
  auto* bar = details_->findChild<PracticeDesignBar*>();
  // Every dimension free: a search of the whole grid, which Cancel stops.
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(bar->Running());
  // The window stays live while the search runs: the button waits, and
  // Cancel is taken at once.
  QVERIFY(!button->isEnabled());
  cancel->click();
  QTRY_VERIFY_WITH_TIMEOUT(!bar->Running(), 60000);
  QCOMPARE(Extras().Check(), before);
  for (const bool designed : Extras().DesignedDimensions()) QVERIFY(!designed);
  auto* outcome = details_->findChild<QLabel*>("designOutcome");
  QVERIFY(outcome->isVisible());
  QVERIFY(outcome->text().contains(Utf8("لغو")));
  QVERIFY(!cancel->isVisible());
  QVERIFY(button->isEnabled());
}

// The search's end reaches the window only through its event loop, after
// the datum typed here: the wall it found belongs to the slope before.
void PracticeDesignTest::aSearchWhoseDataChangedMeanwhileIsSetAside() {
  OpenPage();
  FixSome();
  auto* bar = details_->findChild<PracticeDesignBar*>();
  QTest::mouseClick(details_->findChild<QPushButton*>("designToPractice"), Qt::LeftButton);
  Extras().SetCheckDatum(CheckDatumIndex("beta"), "10");
  QTRY_VERIFY_WITH_TIMEOUT(!bar->Running(), 60000);
  for (const bool designed : Extras().DesignedDimensions()) QVERIFY(!designed);
  QVERIFY(Extras().Check()[CheckDatumIndex("B_check_cm")].isEmpty());
  auto* outcome = details_->findChild<QLabel*>("designOutcome");
  QVERIFY(outcome->isVisible());
  QVERIFY(outcome->text().contains(Utf8("دوباره طراحی کنید")));
}

void PracticeDesignTest::theDesignFileKeepsWhichDimensionsWereDesigned() {
  OpenPage();
  FixSome();
  Design();
  QLineEdit& toe = Box("toe_check_cm");
  toe.setFocus();
  toe.selectAll();
  QTest::keyClicks(&toe, "90");
  const DesignExtras::Designed designed = Extras().DesignedDimensions();
  const DesignExtras::Governing governing = Extras().GoverningChecks();
  const DesignExtras::CheckTexts texts = Extras().Check();
  const QString path = folder_.filePath("designed.rwall");
  QVERIFY(window_->Files().SaveTo(path).isEmpty());
  // Another design, then the file again.
  Extras().SetAll(Extras().Project(), {});
  for (const bool d : Extras().DesignedDimensions()) QVERIFY(!d);
  QVERIFY(window_->Files().OpenFrom(path).isEmpty());
  QCOMPARE(Extras().Check(), texts);
  QCOMPARE(Extras().DesignedDimensions(), designed);
  QCOMPARE(Extras().GoverningChecks(), governing);
  QVERIFY(!Extras().DesignedDimensions()[DimensionIndex("toe_check_cm")]);
  QTRY_VERIFY(Box("B_check_cm").property("designed").toBool());
  QVERIFY(!toe.property("designed").toBool());
}

QTEST_MAIN(PracticeDesignTest)
#include "practice_design_test.moc"
