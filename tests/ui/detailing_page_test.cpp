// The details window's page of the reinforcement: the schedule of the
// checked wall (the same figures as the CSV), the wall's length from the
// project fields, the notice in place of the figures for a wall that fails
// a check, and the DXF button's export, whole and never over the design
// file.

#include "ui/details_window/detailing_page.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "design/box_names.h"
#include "design/project_fields.h"
#include "section_views/section_dxf.h"
#include "section_views/section_painter.h"
#include "tests/ui/window_driver.h"
#include "ui/details_window/details_window.h"
#include "ui/drawings/section_view.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

std::size_t Field(const char* key) {
  for (std::size_t i = 0; i < kProjectFields.size(); ++i)
    if (std::string_view(kProjectFields[i].key) == key) return i;
  return kProjectFields.size();
}

}  // namespace

class DetailingPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }

  void theScheduleShowsEveryMarkAndTheTotals();
  void theWallsLengthCountsTheBars();
  void aWallThatFailsShowsTheNoticeOnly();
  void theDxfIsWrittenWholeAndNeverOverTheDesign();
  void theSectionReadsLeftToRightAsTheReportPrintsIt();
  void theScheduleFitsThePageAndTheSectionsTextsRead();

 private:
  DetailingPage& OpenPage();
  std::unique_ptr<MainWindow> window_;
  QTemporaryDir folder_;
};

void DetailingPageTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  Click(*window_, "Command1");
}

DetailingPage& DetailingPageTest::OpenPage() {
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  if (!details || !QTest::qWaitForWindowExposed(details)) qFatal("no details window");
  auto* pages = details->findChild<QTabWidget*>();
  for (int t = 0; t < pages->count(); ++t)
    if (pages->tabText(t) == Utf8("جزئیات آرماتور")) pages->setCurrentIndex(t);
  auto* page = details->findChild<DetailingPage*>();
  if (!page || !page->isVisible()) qFatal("the page of the detailing is not shown");
  return *page;
}

void DetailingPageTest::theScheduleShowsEveryMarkAndTheTotals() {
  DetailingPage& page = OpenPage();
  QVERIFY(page.Shown().Detailed());
  auto* table = page.findChild<QTableWidget*>("barSchedule");
  // The default wall: nine marks, two diameters and the total (as the CSV's).
  QCOMPARE(table->rowCount(), 12);
  QCOMPARE(table->item(0, 0)->text(), QString("S1"));
  // The legs read left to right inside the Persian cell.
  QCOMPARE(table->item(0, 2)->text(), Utf8("مستقیم \u20663740\u2069"));
  QCOMPARE(table->item(0, 3)->text(), QString("3750"));
  QCOMPARE(table->item(0, 4)->text(), QString("5"));
  QCOMPARE(table->item(0, 6)->text(), QString("22.675"));
  QCOMPARE(table->item(1, 2)->text(), Utf8("L \u2066790+230\u2069"));
  QCOMPARE(table->item(11, 0)->text(), Utf8("جمع کل"));
  QCOMPARE(table->item(11, 6)->text(), QString("92.599"));
  const QString quantities = page.findChild<QLabel*>("detailingQuantities")->text();
  QVERIFY2(quantities.contains(QString("2.419 m3")), qPrintable(quantities));
  // No bar stops: half of them falls short of the minimum even at the top;
  // the dowels' lap, 1.3 ld = 0.458 m.
  QVERIFY2(quantities.contains(QString("7.6.1.1")), qPrintable(quantities));
  QVERIFY2(quantities.contains(QString("0.458 m")), qPrintable(quantities));
}

void DetailingPageTest::theWallsLengthCountsTheBars() {
  DetailingPage& page = OpenPage();
  window_->Files().Extras().SetProjectField(Field("wall_length_m"), "3.1");
  // floor((3100 - 100)/200) + 1 = 16 stem bars.
  QCOMPARE(page.Shown().detailing.Bar("S1")->count, 16);
  window_->Files().Extras().SetProjectField(Field("wall_length_m"), "0.1");
  QVERIFY(!page.Shown().Detailed());
  QVERIFY(page.findChild<QLabel*>("detailingNotice")->isVisible());
  QVERIFY(!page.findChild<QTableWidget*>("barSchedule")->isVisible());
}

void DetailingPageTest::aWallThatFailsShowsTheNoticeOnly() {
  // qa = 0.4 fails bearing in the check.
  Box(*window_, box::kAllowablePressure)->setText("0.4");
  Click(*window_, "Command1");
  DetailingPage& page = OpenPage();
  QVERIFY(!page.Shown().Detailed());
  auto* notice = page.findChild<QLabel*>("detailingNotice");
  QVERIFY(notice->isVisible());
  QVERIFY(notice->text().contains(Utf8("ضوابط روز")));
}

void DetailingPageTest::theDxfIsWrittenWholeAndNeverOverTheDesign() {
  DetailingPage& page = OpenPage();
  const QString path = folder_.filePath("wall.dxf");
  QCOMPARE(page.ExportDxfTo(path), QString());
  QFile written(path);
  QVERIFY(written.open(QIODevice::ReadOnly));
  const QByteArray first = QByteArray::fromStdString(SectionDxf(page.Shown().drawing));
  const QByteArray second = QByteArray::fromStdString(SectionDxf(page.Shown().drawing));
  // The same drawing gives the same bytes (no handle left to chance).
  QCOMPARE(first, second);
  QCOMPARE(written.readAll(), first);
  // The design file itself is refused, and stays as it was.
  const QString design = folder_.filePath("wall.rwall");
  QFile file(design);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("{}");
  file.close();
  page.SetDesignPath(design);
  QVERIFY(!page.ExportDxfTo(design).isEmpty());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("{}"));
  // A folder that cannot be written: nothing is left.
  const QString notice = page.ExportDxfTo(folder_.filePath("no_folder/wall.dxf"));
  QVERIFY(notice.contains(Utf8("نوشته نشد")));
  QVERIFY(!QFile::exists(folder_.filePath("no_folder")));
}

void DetailingPageTest::theSectionReadsLeftToRightAsTheReportPrintsIt() {
  // The drawing's texts are a CAD drawing's (marks, "Ø14@20", the levels
  // "+3.00" and "-1.20"): on the right-to-left page they must not turn into
  // "3.00+" and "1.20-". The report paints them on a left-to-right device.
  // The program runs right to left once Qt's Persian translation is loaded,
  // and every painter begins in the application's direction.
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  DetailingPage& page = OpenPage();
  auto* view = page.findChild<QWidget*>("sectionDrawing");
  QVERIFY(view != nullptr && view->isVisible());
  QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
  const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage printed(shown.size(), QImage::Format_RGB32);
  {
    QPainter painter(&printed);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(view->font());
    PaintSection(painter, QRectF(QPointF(0, 0), QSizeF(shown.size())), page.Shown().drawing,
                 static_cast<SectionView*>(view)->LeastLetters());
  }
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  QVERIFY(shown == printed);
}

void DetailingPageTest::theScheduleFitsThePageAndTheSectionsTextsRead() {
  DetailingPage& page = OpenPage();
  auto* table = page.findChild<QTableWidget*>("barSchedule");
  auto* area = page.findChild<QScrollArea*>("detailingFigures");
  QApplication::processEvents();
  // Every column whole in the table, the table within the page's width.
  QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
  QVERIFY(table->width() <= area->viewport()->width());
  // The section's smallest text at least the window's small text (about
  // 11 px at 9 pt): the figures a detailer reads, not 5 px of grey.
  auto* view = page.findChild<SectionView*>("sectionDrawing");
  QVERIFY(view->LeastLetters() >= 9);
  QVERIFY(view->LeastTextOnScreen() >= view->LeastLetters());
  // ... never much larger than the drawing leaves them room.
  QVERIFY2(view->DrawnTextOnScreen() * view->TextGrowth() >= view->LeastLetters(),
           qPrintable(QString::number(view->DrawnTextOnScreen())));
  // The section whole in the page's width, nothing cut at either side.
  QVERIFY(view->width() <= area->viewport()->width());
}

QTEST_MAIN(DetailingPageTest)
#include "detailing_page_test.moc"
