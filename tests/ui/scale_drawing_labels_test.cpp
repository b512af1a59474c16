// The labels of the wall drawn to scale stand clear of one another: a label
// that would be written over a text already there moves up or down, along
// its leader, by the least distance that clears it; and on the check's
// wall of a table of walls (short and tall, a surcharge, a key, water, an
// earthquake, a narrow footing), and on the method's wall of the same
// data, in the details window's font and width at one and two device
// pixels a unit and in the report's, no two texts overlap and every text
// stands inside the drawing. Before, the earth's figure at the heel's foot
// and the soil pressure under the heel stood on one another whenever the
// surcharge brought qmin up to the underside.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "design/box_names.h"
#include "practice_check/check_scale_drawing.h"
#include "practice_check/practice_check.h"
#include "tests/recording_boxes.h"
#include "ui/desktop/ui_fonts.h"
#include "ui/drawings/label_placement.h"
#include "ui/drawings/scale_drawing_painter.h"

class ScaleDrawingLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void placesEachLabelClearOfTheTextsBeforeIt();
  void checksTextsStandApartInsideTheDrawing_data();
  void checksTextsStandApartInsideTheDrawing();
};

// Boxes 40 wide and 10 tall, a clearance of 2. The fixed text at y 0 to 10
// never moves; a label wanted at y 6 (over its lower part) goes down to
// 12, clear by 2 (a shift of 6, where up to -12 is 18), unless it may only
// go up (a label above what it names); one wanted at y -4 (over its upper
// part) goes up to -12 (a shift of 8, where down is 16), unless it may
// only go down; one far off, or clear of it by less than the clearance
// (which a moved text keeps), stays; a second
// label wanted where the first went keeps clear of it too. Every label
// keeps its x, so that its leader still reaches it from the side it was
// written on.
void ScaleDrawingLabelsTest::placesEachLabelClearOfTheTextsBeforeIt() {
  const std::vector<QRectF> fixed = {QRectF(0, 0, 40, 10)};
  constexpr LabelShift kEither = LabelShift::Either;
  const struct {
    const char* name;
    std::vector<WantedLabel> wanted;
    std::vector<QRectF> placed;
  } cases[] = {
      {"below, down", {{QRectF(10, 6, 40, 10), kEither}}, {QRectF(10, 12, 40, 10)}},
      {"below, up only", {{QRectF(10, 6, 40, 10), LabelShift::Up}}, {QRectF(10, -12, 40, 10)}},
      {"above, up", {{QRectF(-10, -4, 40, 10), kEither}}, {QRectF(-10, -12, 40, 10)}},
      {"above, down only",
       {{QRectF(-10, -4, 40, 10), LabelShift::Down}},
       {QRectF(-10, 12, 40, 10)}},
      {"clear, kept", {{QRectF(60, 4, 40, 10), kEither}}, {QRectF(60, 4, 40, 10)}},
      // Clear of it, though closer than the clearance: nothing to move.
      {"beside, kept", {{QRectF(41, 4, 40, 10), kEither}}, {QRectF(41, 4, 40, 10)}},
      {"close under, kept", {{QRectF(10, 11, 40, 10), kEither}}, {QRectF(10, 11, 40, 10)}},
      {"two, stacked",
       {{QRectF(10, 6, 40, 10), kEither}, {QRectF(20, 8, 40, 10), kEither}},
       {QRectF(10, 12, 40, 10), QRectF(20, 24, 40, 10)}},
  };
  for (const auto& c : cases) {
    const std::vector<QRectF> placed = PlaceLabels(fixed, c.wanted, 2);
    QCOMPARE(placed.size(), c.placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      QVERIFY2(
          std::abs(placed[i].top() - c.placed[i].top()) < 1e-9 &&
              placed[i].left() == c.placed[i].left() && placed[i].size() == c.placed[i].size(),
          qPrintable(QString("%1, label %2: at y %3").arg(c.name).arg(i).arg(placed[i].top())));
    }
  }
}

void ScaleDrawingLabelsTest::checksTextsStandApartInsideTheDrawing_data() {
  using Settings = std::vector<std::pair<std::string, std::string>>;
  QTest::addColumn<Settings>("boxes");
  QTest::addColumn<Settings>("data");
  const Settings none;
  const Settings surcharge = {{box::kSurcharge, "1.5"}};
  const Settings key = {{"key_depth_cm", "40"}, {"key_width_cm", "35"}};
  for (const char* H : {"1.8", "3", "5", "9", "12"}) {
    const std::string h = H;
    const Settings height = {{box::kHeight, H}};
    Settings loaded = height;
    loaded.push_back(surcharge.front());
    QTest::newRow(("H " + h).c_str()) << height << none;
    // qmin near zero: its figure under the heel's end at the height of
    // the earth's at the heel's foot.
    QTest::newRow(("H " + h + ", q 1.5").c_str()) << loaded << none;
    QTest::newRow(("H " + h + ", q 1.5, a key").c_str()) << loaded << key;
    QTest::newRow(("H " + h + ", q 1.5, water 1 m").c_str()) << loaded << Settings{{"hw", "1"}};
    // The increment's figure at the top beside the earth's.
    QTest::newRow(("H " + h + ", q 1.5, kh 0.2").c_str()) << loaded << Settings{{"kh", "0.2"}};
    QTest::newRow(("H " + h + ", water 1 m").c_str()) << height << Settings{{"hw", "1"}};
  }
  // The method's sliding asks for a key, which the check takes.
  QTest::newRow("H 3, mu 0.3") << Settings{{box::kBaseFriction, "0.3"}} << none;
  // A narrow footing: qmin small, the heel short.
  QTest::newRow("H 3, B 200, toe 40")
      << none << Settings{{"B_check_cm", "200"}, {"toe_check_cm", "40"}};
  // The wall drawn small beside the loads' long names: the footing's
  // parts short on the page, their figures beside one another.
  QTest::newRow("H 5, q 1.5, strip and line loads")
      << Settings{{box::kHeight, "5"}, surcharge.front()}
      << Settings{{"strip1_q", "2"},
                  {"strip1_b_m", "1"},
                  {"strip1_a_m", "0.5"},
                  {"line2_Q", "3"},
                  {"line2_a_m", "2.1"}};
  // A footing too narrow for its wall: the stem's base between a short toe
  // and a short heel.
  QTest::newRow("H 12, B 200, toe 40")
      << Settings{{box::kHeight, "12"}} << Settings{{"B_check_cm", "200"}, {"toe_check_cm", "40"}};
  QTest::newRow("H 1.8, q 1.5, B 200, toe 40")
      << Settings{{box::kHeight, "1.8"}, surcharge.front()}
      << Settings{{"B_check_cm", "200"}, {"toe_check_cm", "40"}};
}

namespace {

// The drawing where it is painted: its width, its figures' font, and the
// image's dots a metre and device pixels a unit.
struct Page {
  const char* name;
  double width;
  QFont font;
  int dotsPerMetre;
  double pixelRatio;
  double mostHeight;  // the report's room on its page; 0: the view's own height
};

}  // namespace

void ScaleDrawingLabelsTest::checksTextsStandApartInsideTheDrawing() {
  using Settings = std::vector<std::pair<std::string, std::string>>;
  QFETCH(Settings, boxes);
  QFETCH(Settings, data);
  RecordingBoxes window = RecordingBoxes::WithDefaults();
  for (const auto& [name, text] : boxes) window.texts[name] = text;
  const DesignRecord record = DesignWall(window, NumberFormat{});
  CheckDataTexts checkTexts{};
  for (const auto& [key, text] : data) checkTexts[CheckDatumIndex(key)] = text;
  const PracticeCheck check = CheckToCurrentPractice(record, checkTexts, NumberFormat{});
  // The method's wall too, on the page «دیوار به مقیاس» and in the report,
  // drawn by the same painter (the check's data aside).
  const struct {
    const char* name;
    ScaleDrawing drawing;
  } drawings[] = {{"the check's", CheckScaleDrawing(check, record, NumberFormat{})},
                  {"the method's", MethodScaleDrawing(record, NumberFormat{})}};
  QVERIFY2(drawings[0].drawing.HasWall(), check.notice.c_str());
  QVERIFY(drawings[1].drawing.HasWall());

  QFont report(QStringLiteral("DejaVu Sans"));
  report.setPointSizeF(7);
  // The details window's font on the page «ضوابط روز», 400 wide at most; the
  // report's 7 points at 72 dots an inch, 0.7 of 180 mm wide, at most 0.62
  // of the page's height tall.
  const QFont details = MakeFont({9.0, false, Script::Persian});
  const Page pages[] = {
      {"window", 400, details, 3780, 1, 0},
      {"window at 2x", 400, details, 3780, 2, 0},
      {"report", 357, report, 2835, 1, 450},
  };
  for (const auto& [drawingName, drawing] : drawings) {
    for (const Page& p : pages) {
      const QString where = QString("%1, %2").arg(drawingName, p.name);
      QImage image(1, 1, QImage::Format_ARGB32);
      image.setDotsPerMeterX(p.dotsPerMetre);
      image.setDotsPerMeterY(p.dotsPerMetre);
      image.setDevicePixelRatio(p.pixelRatio);
      QPainter painter(&image);
      double height = ScaleDrawingHeightForWidth(painter, p.width, drawing, p.font);
      if (p.mostHeight > 0) height = std::min(height, p.mostHeight);
      const QRectF target(0, 0, p.width, height);
      const std::vector<QRectF> texts =
          ScaleDrawingTextBoxes(target, drawing, QFontMetricsF(p.font, painter.device()));
      std::vector<std::string> words;
      for (const DimensionRow& row : drawing.dimensions) words.push_back(row.text);
      for (const LabelRow& row : drawing.labels) words.push_back(row.words);
      QCOMPARE(texts.size(), words.size());
      // Half a unit of rounding in the fit.
      const QRectF inside = target.adjusted(-0.5, -0.5, 0.5, 0.5);
      for (std::size_t i = 0; i < texts.size(); ++i) {
        QVERIFY2(inside.contains(texts[i]),
                 qPrintable(QString("%1: «%2» outside the drawing")
                                .arg(where, QString::fromStdString(words[i]))));
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
          QVERIFY2(!texts[i].intersects(texts[j]),
                   qPrintable(QString("%1: «%2» and «%3» overlap")
                                  .arg(where, QString::fromStdString(words[i]),
                                       QString::fromStdString(words[j]))));
        }
      }
    }
  }
}

QTEST_MAIN(ScaleDrawingLabelsTest)
#include "scale_drawing_labels_test.moc"
