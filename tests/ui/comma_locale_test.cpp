// Under a locale with a decimal comma (CTest runs this with LC_ALL set to
// German) the window writes and reads numbers with a comma.

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "design/box_names.h"
#include "design/messages.h"
#include "tests/ui/window_driver.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

class CommaLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init() { window_ = std::make_unique<MainWindow>(); }
  void cleanup() { window_.reset(); }

  void defaultsShowTheComma_data();
  void defaultsShowTheComma();
  void designRunReadsAndWritesWithTheComma();
  void barCalculatorWritesWithTheComma();
  void detailsAndTooltipsWriteWithTheComma();

 private:
  std::unique_ptr<MainWindow> window_;
};

void CommaLocaleTest::initTestCase() {
  QVERIFY2(QLocale::system().decimalPoint() == ",", "the test needs a decimal-comma locale");
}

void CommaLocaleTest::defaultsShowTheComma_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("expected");
  QTest::newRow("gamma") << box::kUnitWeight << "1,7";
  QTest::newRow("qa") << box::kAllowablePressure << "2,4";
  QTest::newRow("Df") << box::kFrostDepth << "1,2";
  QTest::newRow("mu") << box::kBaseFriction << "0,6";
  QTest::newRow("c") << box::kCohesion << "0,2";
  QTest::newRow("H, a whole number") << box::kHeight << "3";
  QTest::newRow("fy") << box::kYieldStress << "4000";
}

void CommaLocaleTest::defaultsShowTheComma() {
  QFETCH(QString, box);
  QFETCH(QString, expected);
  QCOMPARE(BoxText(*window_, qPrintable(box)), expected);
}

void CommaLocaleTest::designRunReadsAndWritesWithTheComma() {
  Click(*window_, "Command1");
  QCOMPARE(BoxText(*window_, box::kMessageLine), Utf8(wall_text::MsgComplete));
  QCOMPARE(BoxText(*window_, box::kFootingWidth), QString("252cm"));
  QCOMPARE(BoxText(*window_, box::kHeelSteel), QString("3,63  cm2/m"));
  QVERIFY(BoxText(*window_, box::kFrostDepthLabel).startsWith("1,2m "));
}

void CommaLocaleTest::barCalculatorWritesWithTheComma() {
  ChooseDiameter(*window_, 6);  // 20 mm
  Click(*window_, "Command2");
  QCOMPARE(BoxText(*window_, box::kBarArrangement), QString("T20 @45cm  C/C"));
  QVERIFY(BoxText(*window_, box::kTopLength).startsWith("72,8   cm"));
}

void CommaLocaleTest::detailsAndTooltipsWriteWithTheComma() {
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  Click(*window_, "Command1");
  QLineEdit* line = Box(*window_, box::kMessageLine);
  QHelpEvent hover(QEvent::ToolTip, line->rect().center(), line->mapToGlobal(QPoint()));
  QApplication::sendEvent(line, &hover);
  QCOMPARE(line->toolTip(), QString("FSs = 4,05 >= 1,5"));
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  QVERIFY(details);
  QVERIFY(QTest::qWaitForWindowExposed(details));
  details->findChild<QTabWidget*>()->setCurrentIndex(1);
  // The heel's steel, as Text22 shows it: the last row, the first section.
  const QTableWidget* sections = details->findChild<QTableWidget*>("sections");
  QCOMPARE(sections->item(sections->rowCount() - 1, 1)->text(), QString("3,63"));
}

QTEST_MAIN(CommaLocaleTest)
#include "comma_locale_test.moc"
