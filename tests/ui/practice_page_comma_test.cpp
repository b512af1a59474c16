// The page of the check to current practice where the decimal separator is
// a comma (CTest runs this with LC_ALL set to German): its boxes read the
// user's separator as the window's boxes do, the figures in grey carry it,
// and the design file keeps the point.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "practice_check/check_data.h"
#include "tests/design_file_samples.h"
#include "tests/ui/window_driver.h"
#include "ui/details_window/details_window.h"
#include "ui/details_window/practice_page.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

class PracticePageCommaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void theBoxesReadTheComma();
};

void PracticePageCommaTest::initTestCase() {
  QVERIFY2(QLocale::system().decimalPoint() == ",", "the test needs a decimal-comma locale");
}

void PracticePageCommaTest::theBoxesReadTheComma() {
  MainWindow window;
  window.ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  Click(window, "Command1");
  Click(window, "Command6");
  DetailsWindow* details = window.Details();
  QVERIFY(details && QTest::qWaitForWindowExposed(details));
  auto* pages = details->findChild<QTabWidget*>();
  for (int t = 0; t < pages->count(); ++t) {
    if (pages->tabText(t) == Utf8("ضوابط روز")) pages->setCurrentIndex(t);
  }
  auto* page = details->findChild<PracticePage*>();
  QVERIFY(page && page->isVisible());

  // The greyed defaults carry the comma: 1,5 for the least factors.
  auto* overturning = details->findChild<QLineEdit*>("FS_overturning_min");
  QCOMPARE(overturning->placeholderText(), QString("1,5"));

  // 45,5 cm is 0.455 m here; the point is refused as the window's boxes
  // refuse "4.000" where the comma is the separator.
  auto* base = details->findChild<QLineEdit*>("stem_base_cm");
  base->setFocus();
  QTest::keyClicks(base, "45,5");
  QCOMPARE(page->Shown().wall.stemBase, 0.455);
  base->selectAll();
  QTest::keyClicks(base, "45.5");
  QCOMPARE(page->Shown().outcome, CheckOutcome::Data);

  base->selectAll();
  QTest::keyClicks(base, "45,5");

  // The seismic zone's offer writes kh with the comma too: A/2 = 0,15 for
  // the high-hazard zone, the second in its list.
  auto* offer = details->findChild<QComboBox*>("khOffer");
  QVERIFY(offer);
  offer->setFocus();
  QTest::keyClick(offer, Qt::Key_Down);
  QTest::keyClick(offer, Qt::Key_Down);
  QCOMPARE(details->findChild<QLineEdit*>("kh")->text(), QString("0,15"));
  QCOMPARE(page->Shown().soil.kh, 0.15);

  // Saved, the file has the point; opened, the box has the comma again.
  QTemporaryDir folder;
  const QString path = folder.filePath("comma.rwall");
  QCOMPARE(window.Files().SaveTo(path), QString());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.readAll().contains("\"stem_base_cm\": \"45.5\""));
  base->clear();
  window.Files().Extras().SetCheckDatum(CheckDatumIndex("stem_base_cm"), QString());
  QCOMPARE(window.Files().OpenFrom(path), QString());
  QCOMPARE(base->text(), QString("45,5"));
}

QTEST_MAIN(PracticePageCommaTest)
#include "practice_page_comma_test.moc"
