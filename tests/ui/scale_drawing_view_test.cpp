// The wall to scale in a window stands in as much height as its drawing
// takes at the width it is shown: on the page «ضوابط روز» it is centred in
// a wider column with a most width of its own, and the layout asked its
// height for the column's width, so that the drawing stood in a band of
// white above and below it.

#include "ui/drawings/scale_drawing_view.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "practice_check/check_scale_drawing.h"
#include "practice_check/practice_check.h"
#include "tests/recording_boxes.h"

class ScaleDrawingViewTest : public QObject {
  Q_OBJECT

 private slots:
  void aCentredViewTakesTheHeightOfItsOwnWidth();
};

void ScaleDrawingViewTest::aCentredViewTakesTheHeightOfItsOwnWidth() {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  const DesignRecord record = DesignWall(boxes, NumberFormat{});
  const PracticeCheck check = CheckToCurrentPractice(record, CheckDataTexts{}, NumberFormat{});
  QWidget column;
  auto* layout = new QVBoxLayout(&column);
  auto* view = new ScaleDrawingView(&column);
  view->setMaximumWidth(400);
  view->SetDrawing(CheckScaleDrawing(check, record, NumberFormat{}));
  layout->addWidget(view, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  column.resize(1200, 2000);
  column.show();
  QVERIFY(QTest::qWaitForWindowExposed(&column));
  QCOMPARE(view->width(), 400);
  QCOMPARE(view->height(), view->heightForWidth(400));
  // The defaults' wall, 2.52 m wide and 4.2 m tall with its figures, is
  // taller than wide, but not by half as much again.
  QVERIFY2(view->height() < 1.5 * 400, qPrintable(QString::number(view->height())));
}

QTEST_MAIN(ScaleDrawingViewTest)
#include "scale_drawing_view_test.moc"
