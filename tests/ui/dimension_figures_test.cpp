// Where the drawing to scale writes a dimension's figure: beside its line,
// on the side away from what the line measures, so that a small key's depth
// and width figures stand apart; past its line's end when longer than it.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "design/box_names.h"
#include "practice_check/check_scale_drawing.h"
#include "practice_check/practice_check.h"
#include "tests/recording_boxes.h"
#include "ui/drawings/scale_drawing_painter.h"

class DimensionFiguresTest : public QObject {
  Q_OBJECT

 private slots:
  void verticalFigureStandsOnItsOffsetsSide_data();
  void verticalFigureStandsOnItsOffsetsSide();
  void horizontalFigureStandsAboveItsLine();
  void figureLongerThanItsLineStandsPastItsUpperEnd();
  void checksFiguresStandApartOnTallWalls_data();
  void checksFiguresStandApartOnTallWalls();
};

void DimensionFiguresTest::verticalFigureStandsOnItsOffsetsSide_data() {
  QTest::addColumn<double>("offset");
  QTest::addColumn<bool>("right");
  // The footing's thickness, drawn left of the toe: its figure further left.
  QTest::newRow("left of the wall") << -0.3 << false;
  // The key's depth, drawn right of its back face: its figure further right,
  // not between the line and the key (where it touched the key's face and
  // ran into the width figure under the key).
  QTest::newRow("right of the key") << 0.12 << true;
}

void DimensionFiguresTest::verticalFigureStandsOnItsOffsetsSide() {
  QFETCH(double, offset);
  QFETCH(bool, right);
  const QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
  // A vertical line at x = 100 from y = 40 to 80.
  const QRectF box =
      DimensionFigureBox(metrics, QStringLiteral("27cm"), {100, 40}, {100, 80}, offset);
  if (right) {
    QCOMPARE(box.left(), 100.0);
  } else {
    QCOMPARE(box.right(), 100.0);
  }
  // As wide as a line of text, turned; centred on the line's middle.
  QCOMPARE(box.width(), metrics.height());
  QCOMPARE(box.center().y(), 60.0);
}

void DimensionFiguresTest::horizontalFigureStandsAboveItsLine() {
  const QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
  for (const double offset : {-0.12, 0.3}) {
    const QRectF box =
        DimensionFigureBox(metrics, QStringLiteral("252cm"), {10, 200}, {250, 200}, offset);
    QCOMPARE(box.bottom(), 200.0);
    QCOMPARE(box.center().x(), 130.0);
  }
}

// A frost depth less than the footing's thickness: "Df = 0.3 m" on a line
// 20 units long (from y = 60 up to 40) stands outside it, past its upper
// end and its tick (a quarter of a line of text), beside the line above it
// (the height's) and not across both; below the footing stand the toe's
// figures.
void DimensionFiguresTest::figureLongerThanItsLineStandsPastItsUpperEnd() {
  const QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
  const QString text = QStringLiteral("Df = 0.3 m");
  QVERIFY(metrics.horizontalAdvance(text) > 20);
  const QRectF box = DimensionFigureBox(metrics, text, {100, 60}, {100, 40}, -0.6);
  QCOMPARE(box.right(), 100.0);  // on its offset's side, as any vertical figure
  QCOMPARE(box.bottom(), 40 - 0.25 * metrics.height());
  QCOMPARE(box.height(), metrics.horizontalAdvance(text) + 2);  // turned, its whole length
  // A line as long as its figure keeps it at its middle.
  const double fits = metrics.horizontalAdvance(text) + 2;
  const QRectF centred = DimensionFigureBox(metrics, text, {100, 40 + fits}, {100, 40}, -0.6);
  QCOMPARE(centred.center().y(), 40 + fits / 2);
}

void DimensionFiguresTest::checksFiguresStandApartOnTallWalls_data() {
  QTest::addColumn<QString>("H");
  for (const char* H : {"3", "6", "9", "12"}) QTest::newRow(H) << QString(H);
}

// The check's wall to scale, its data left to their defaults, fitted as the
// report fits it: 0.7 of an A4 page's 180 mm of text wide (357 points), at
// most 0.62 of its height (about 450 points) tall, its figures in 7 points,
// on an image at 72 dots an inch, so one point a dot: no two of its figures
// and labels overlap, however tall the wall. Before, its gaps stayed those
// of a 4.2 m wall while a taller wall is drawn at a smaller scale.
void DimensionFiguresTest::checksFiguresStandApartOnTallWalls() {
  QFETCH(QString, H);
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  boxes.texts[box::kHeight] = H.toStdString();
  const DesignRecord record = DesignWall(boxes, NumberFormat{});
  const PracticeCheck check = CheckToCurrentPractice(record, CheckDataTexts{}, NumberFormat{});
  const ScaleDrawing drawing = CheckScaleDrawing(check, record, NumberFormat{});
  QVERIFY(drawing.HasWall());
  QImage page(1, 1, QImage::Format_RGB32);
  page.setDotsPerMeterX(2835);  // 72 dots an inch
  page.setDotsPerMeterY(2835);
  QPainter painter(&page);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(7);
  const double width = 357;
  const double height = std::min(ScaleDrawingHeightForWidth(painter, width, drawing, font), 450.0);
  const std::vector<QRectF> texts = ScaleDrawingTextBoxes(QRectF(0, 0, width, height), drawing,
                                                          QFontMetricsF(font, painter.device()));
  QCOMPARE(texts.size(), drawing.dimensions.size() + drawing.labels.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      QVERIFY2(!texts[i].intersects(texts[j]),
               qPrintable(QString("H = %1: text %2 and %3 overlap").arg(H).arg(i).arg(j)));
    }
  }
}

QTEST_MAIN(DimensionFiguresTest)
#include "dimension_figures_test.moc"
