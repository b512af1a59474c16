// The drawing to scale of a wall whose height is a slip of units (1e5 m
// for 1e5 mm: a positive height the method takes, with its warning) paints
// in a bounded number of strokes: the ground's hatching keeps a least
// distance between its strokes on the painter's device, where a step in
// metres shrank below a pixel and drew hundreds of thousands of strokes
// (1e9 m hung the window and the report).

#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QTest>

#include "design/box_names.h"
#include "practice_check/check_scale_drawing.h"
#include "practice_check/practice_check.h"
#include "tests/recording_boxes.h"
#include "ui/drawings/scale_drawing_painter.h"

class ScaleDrawingPaintTest : public QObject {
  Q_OBJECT

 private slots:
  void aVeryTallWallPaintsInBoundedStrokes();
};

void ScaleDrawingPaintTest::aVeryTallWallPaintsInBoundedStrokes() {
  // The recorded commands of the default wall and of the tall one: a few
  // kilobytes each, where the tall wall's hatching alone took megabytes.
  constexpr int kMostBytes = 200 * 1024;
  for (const char* height : {"3", "100000"}) {
    RecordingBoxes boxes = RecordingBoxes::WithDefaults();
    boxes.texts[box::kHeight] = height;
    const DesignRecord record = DesignWall(boxes, NumberFormat{});
    const PracticeCheck check = CheckToCurrentPractice(record, CheckDataTexts{}, NumberFormat{});
    const ScaleDrawing drawing = CheckScaleDrawing(check, record, NumberFormat{});
    QPicture picture;
    {
      QPainter painter(&picture);
      PaintScaleDrawing(painter, QRectF(0, 0, 300, 400), drawing, QFont());
    }
    QVERIFY2(picture.size() > 0, height);
    QVERIFY2(picture.size() < static_cast<uint>(kMostBytes),
             qPrintable(QString("H = %1 m: %2 bytes").arg(height).arg(picture.size())));
  }
}

QTEST_MAIN(ScaleDrawingPaintTest)
#include "scale_drawing_paint_test.moc"
