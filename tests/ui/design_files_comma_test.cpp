// Design files where the decimal separator is a comma (CTest runs this with
// LC_ALL set to German): a file keeps the point, so the file a fresh window
// saves here is the very file that opens with points elsewhere, and a file
// of points opens here with commas.

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "design/box_names.h"
#include "design/messages.h"
#include "tests/design_file_samples.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

class DesignFilesCommaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void savingWritesThePoint();
  void openingShowsTheComma();

 private:
  QTemporaryDir folder_;
};

void DesignFilesCommaTest::initTestCase() {
  QVERIFY2(QLocale::system().decimalPoint() == ",", "the test needs a decimal-comma locale");
}

void DesignFilesCommaTest::savingWritesThePoint() {
  MainWindow window;
  QCOMPARE(BoxText(window, box::kUnitWeight), QString("1,7"));
  const QString path = folder_.filePath("comma.rwall");
  QCOMPARE(window.Files().SaveTo(path), QString());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), design_file_samples::Defaults());
  file.close();

  // The check's numbers keep the point as the inputs do; an option's word
  // is written as it is.
  window.Files().Extras().SetCheckDatum(CheckDatumIndex("beta"), "12,5");
  window.Files().Extras().SetCheckDatum(CheckDatumIndex("backfill_cohesion"), "tension_crack");
  QCOMPARE(window.Files().SaveTo(path), QString());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(),
           design_file_samples::DefaultsWith("\"beta\": \"\"", "\"beta\": \"12.5\"")
               .replace("\"backfill_cohesion\": \"\"", "\"backfill_cohesion\": \"tension_crack\""));
}

void DesignFilesCommaTest::openingShowsTheComma() {
  const QString path = folder_.filePath("point.rwall");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(design_file_samples::DefaultsWith("\"qa\": \"2.4\"", "\"qa\": \"2.5\"")
                 .replace("\"hw\": \"\"", "\"hw\": \"1.5\""));
  file.close();

  MainWindow window;
  QCOMPARE(window.Files().OpenFrom(path), QString());
  QCOMPARE(BoxText(window, box::kUnitWeight), QString("1,7"));
  QCOMPARE(BoxText(window, box::kAllowablePressure), QString("2,5"));
  QCOMPARE(BoxText(window, box::kCohesion), QString("0,2"));
  QCOMPARE(window.Files().Extras().Check()[CheckDatumIndex("hw")], QString("1,5"));
  QCOMPARE(BoxText(window, box::kMessageLine), Utf8(wall_text::MsgComplete));
  QVERIFY(BoxText(window, box::kHeelSteel).endsWith("  cm2/m"));
  QVERIFY(BoxText(window, box::kHeelSteel).contains(','));
}

QTEST_MAIN(DesignFilesCommaTest)
#include "design_files_comma_test.moc"
