// Result texts as the engineer reads them: never cut off, and the results
// an earlier design left behind told apart from the latest run's.

#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/box_names.h"
#include "design/messages.h"
#include "design/notices.h"
#include "tests/ui/window_driver.h"
#include "ui/controls/text_box.h"
#include "ui/desktop/ui_fonts.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/widget_boxes.h"

using namespace window_driver;

namespace {

// The width a box has for its text: its contents less the two pixels
// QLineEdit keeps clear on either side.
int TextWidth(const TextBox& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).width() - 4;
}

std::string Joined(const char* number, std::string_view words) {
  return std::string(number) + std::string(words);
}

}  // namespace

class ResultTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { window_ = std::make_unique<MainWindow>(); }
  // The boxes go with their window: a new window may be made at the old
  // one's address, and boxes kept from that would point at its widgets.
  void cleanup() {
    boxes_.reset();
    window_.reset();
  }

  void longestTextsFitWhole_data();
  void longestTextsFitWhole();
  void shearKeyWidthOfANineMetreWallFitsWhole();
  void textTooLongEvenAtTheSmallestSizeEndsInAnEllipsis();
  void anElidedSentenceReadsAsTheBoxWouldShowIt();
  void tooltipsAddToTheBoxsOwn();
  void resultsOfAnEarlierDesignAreDimmed();

 private:
  TextBox& Result(const char* name) { return boxes().Box(name); }
  WidgetBoxes& boxes() {
    if (!boxes_ || boxesFor_ != window_.get()) {
      boxes_ = std::make_unique<WidgetBoxes>(*window_);
      boxesFor_ = window_.get();
    }
    return *boxes_;
  }

  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<WidgetBoxes> boxes_;
  const MainWindow* boxesFor_ = nullptr;
};

void ResultTextsTest::longestTextsFitWhole_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("sentence");
  // The longest text each box got over designs with H from 0.5 to 20 m,
  // k from 1 to 5, phi 25 to 40 degrees, gamma 1.6 to 2 t/m3, mu 0.2 to
  // 0.6, q 0 to 3 t/m2, qa 1 to 4 kg/cm2, c 0 and 0.2, Df 0.5 to 2 m.
  struct Row {
    const char* box;
    std::string text;
    bool sentence = false;  // a Persian sentence, from its first letter
  };
  std::vector<Row> rows = {
      {box::kToeSteel, "102.46  cm2/m"},
      {box::kHeelSteel, "100.23  cm2/m"},
      {box::kStemSteelHalf, "10.34  cm2/m"},
      {box::kStemSteel08, "10.39  cm2/m"},
      {box::kStemSteelBase, "102.86  cm2/m"},
      {box::kHorizontalFront, "10.21  cm2/m"},
      {box::kHorizontalBack, "10.06  cm2/m"},
      {box::kFrontUpperSteel, "2.25  cm2/m"},
      {box::kFrontLowerSteel, "3.75  cm2/m"},
      {box::kHeelEndSteel, "6.25  cm2/m"},
      {box::kToeEndSteel, "2.5  cm2/m"},
      {box::kFootingBarSteel, "6.25  cm2/m"},
      {box::kFootingWidth, "1001cm"},
      {box::kFootingThickness, "100cm"},
      {box::kHeelLength, "1001cm"},
      {box::kToeLength, "1026cm"},
      {box::kShearKeyDepth, "102cm"},
      {box::kShearKeyWidth, "102cm"},
      {box::kHeightLabel, Joined("19.5m ", wall_text::kBackfillHeightWords)},
      {box::kFrostDepthLabel, Joined("2.25m ", wall_text::kFrostDepthWords)},
      {box::kFootingLabel, std::string(wall_text::kFootingLabel)},
      {box::kWallLabel, std::string(wall_text::kWallLabel)},
      {box::kBackfillLabel, std::string(wall_text::kBackfillLabel)},
      {box::kShearKeyLabel, std::string(wall_text::LabelShearKey)},
      {box::kShearKeyMessage, std::string(wall_text::MsgShearKey)},
      {box::kMessageLine, std::string(wall_text::MsgStability), true},
      {box::kMessageLine, std::string(wall_text::MsgComplete), true},
      {box::kBarArrangement, "T40 @251cm  C/C"},
      // The longest notices, about the input with the longest name.
      {box::kMessageLine, notice::ThousandsSeparator(wall_text::kSurchargeName, {}), true},
      {box::kMessageLine, notice::AngleOutOfRange(wall_text::kFrictionAngleName), true},
  };
  // The bar calculator's notices, each whole in its one wide box.
  for (const std::string& text :
       {std::string(notice::kNoDiameter), std::string(notice::kSpacingBelowDiameter),
        std::string(notice::kSpacingBelowLargestDiameter), std::string(notice::kBarOutOfRange)}) {
    rows.push_back({box::kTopLength, text, true});
  }
  for (const std::string_view symbol :
       {notice::kRequiredAreaSymbol, notice::kConcreteStrengthSymbol, notice::kYieldStressSymbol}) {
    for (const std::string& text :
         {notice::NotANumber(symbol), notice::OutOfRange(symbol),
          notice::BarThousandsSeparator(symbol, {}), notice::NotPositive(symbol)}) {
      rows.push_back({box::kTopLength, text, true});
    }
  }
  // Every notice of a limit of the method, each naming its inputs.
  for (int limit = static_cast<int>(MethodLimit::TotalHeight);
       limit <= static_cast<int>(MethodLimit::SectionLoads); ++limit) {
    rows.push_back(
        {box::kMessageLine, notice::MethodLimitNotice(static_cast<MethodLimit>(limit)), true});
  }
  for (const auto& row : rows) {
    QTest::addRow("%s %s", row.box, row.text.c_str()) << row.box << Utf8(row.text) << row.sentence;
  }
}

void ResultTextsTest::longestTextsFitWhole() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(bool, sentence);
  boxes().SetText(box.toStdString(), text.toStdString());
  TextBox& result = Result(qPrintable(box));
  // A box lays a text out in the direction of its first letter: a Persian
  // sentence that began with a Latin symbol would be read from its end.
  if (sentence) QVERIFY(text.isRightToLeft());
  QCOMPARE(result.text(), text);
  QVERIFY(result.ShowsWhole());
  QVERIFY(result.font().pointSizeF() >= TextBox::kSmallestPoints);
  const double width = QFontMetricsF(result.font()).horizontalAdvance(text);
  QVERIFY2(width <= TextWidth(result),
           qPrintable(QString("%1 px in %2").arg(width).arg(TextWidth(result))));
}

void ResultTextsTest::shearKeyWidthOfANineMetreWallFitsWhole() {
  boxes().SetText(box::kHeight, "9");
  boxes().SetText(box::kSizeFactor, "2");
  boxes().SetText(box::kBaseFriction, "0.2");
  Click(*window_, "Command1");
  TextBox& width = Result(box::kShearKeyWidth);
  QCOMPARE(width.text(), QString("135cm"));
  QVERIFY(width.ShowsWhole());
  // Drawn smaller than the layout's 8.25 pt, and the tooltip has it whole.
  QVERIFY(width.font().pointSizeF() < 8.25);
  QVERIFY(width.font().pointSizeF() >= TextBox::kSmallestPoints);
  QCOMPARE(width.toolTip(), QString("135cm"));
}

void ResultTextsTest::textTooLongEvenAtTheSmallestSizeEndsInAnEllipsis() {
  const QString text = "1234567890123456cm";
  boxes().SetText(box::kShearKeyWidth, text.toStdString());
  TextBox& width = Result(box::kShearKeyWidth);
  QCOMPARE(width.text(), text);
  QVERIFY(!width.ShowsWhole());
  QCOMPARE(width.font().pointSizeF(), TextBox::kSmallestPoints);
  QCOMPARE(width.toolTip(), text);
  // Drawn: yellow ink on the black of the drawing, up to the box's end.
  const QImage image = width.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int inkRight = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.red() > 128 && pixel.green() > 128 && pixel.blue() < 100) inkRight = x;
    }
  }
  QVERIFY2(inkRight > image.width() / 2, qPrintable(QString("ink to x = %1").arg(inkRight)));
  QVERIFY(inkRight < image.width() - 1);
  // A text that fits again is drawn at the layout's size.
  boxes().SetText(box::kShearKeyWidth, "5cm");
  QVERIFY(width.ShowsWhole());
  QCOMPARE(width.font().pointSizeF(), 8.25);
  QCOMPARE(width.toolTip(), QString());
}

void ResultTextsTest::anElidedSentenceReadsAsTheBoxWouldShowIt() {
  // A Persian sentence with a Latin symbol inside, too long for the box.
  const std::string sentence =
      notice::NotPositive(notice::kRequiredAreaSymbol) + "؛ " + std::string(wall_text::MsgComplete);
  boxes().SetText(box::kTopLength, sentence);
  TextBox& box = Result(box::kTopLength);
  QVERIFY(!box.ShowsWhole());
  // What it must look like: the shortened text with its ellipsis, as
  // QLineEdit itself lays it out (right to left), in the same place.
  const QString shortened =
      box.fontMetrics().elidedText(box.text(), Qt::ElideRight, TextWidth(box));
  QLineEdit plain(window_.get());
  plain.setGeometry(box.geometry());
  plain.setFont(box.font());
  plain.setPalette(box.palette());
  plain.setFrame(box.hasFrame());
  plain.setAlignment(box.alignment());
  plain.setText(shortened);
  const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(drawn.size(), expected.size());
  // Laid out by different code the two may lie a pixel apart: their ink,
  // column by column, is compared at the best of a few shifts.
  const auto inkByColumn = [](const QImage& image) {
    std::vector<double> ink(static_cast<std::size_t>(image.width()), 0.0);
    for (int y = 2; y < image.height() - 2; ++y) {
      for (int x = 0; x < image.width(); ++x) ink[x] += std::max(0, 160 - qGray(image.pixel(x, y)));
    }
    return ink;
  };
  const std::vector<double> a = inkByColumn(drawn);
  const std::vector<double> b = inkByColumn(expected);
  double best = -1;
  for (int shift = -4; shift <= 4; ++shift) {
    double ab = 0, aa = 0, bb = 0;
    for (int x = 8; x + 8 < static_cast<int>(a.size()); ++x) {
      ab += a[x + shift] * b[x];
      aa += a[x + shift] * a[x + shift];
      bb += b[x] * b[x];
    }
    best = std::max(best, ab / std::sqrt(aa * bb));
  }
  // Drawn in the wrong direction its words come out in another order: 0.69.
  QVERIFY2(best > 0.8, qPrintable(QString("ink correlation %1").arg(best)));
}

void ResultTextsTest::tooltipsAddToTheBoxsOwn() {
  TextBox box(TextBox::Use::Result, window_.get());
  box.setGeometry(0, 0, 40, 20);
  box.SetLayoutFont(MakeFont({9.0, true}));
  box.SetOwnToolTip("own");
  QCOMPARE(box.toolTip(), QString("own"));
  box.setText("123456789012cm");
  QCOMPARE(box.toolTip(), QString("own\n123456789012cm"));
  box.SetEarlier(true);
  const QStringList lines = box.toolTip().split('\n');
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines.mid(0, 2), QStringList({"own", "123456789012cm"}));
  // The input Text4 keeps its own tooltip, its blanks and unit as written.
  QCOMPARE(Result(box::kYieldStress).toolTip(), QString("AIII Fy=4000, AII Fy=3000 kg/cm²"));
}

void ResultTextsTest::resultsOfAnEarlierDesignAreDimmed() {
  const auto earlier = [&] {
    QStringList names;
    for (const char* name : box::kDesignResults) {
      if (Result(name).IsEarlier()) names << name;
    }
    return names;
  };
  Click(*window_, "Command1");
  QCOMPARE(earlier(), QStringList());
  const QColor ownColour = Result(box::kFootingWidth).palette().color(QPalette::Text);
  ChooseDiameter(*window_, 6);
  Click(*window_, "Command2");

  // k = 6 stops the run at its first check: only the message line is
  // written, and every other result is the earlier design's.
  boxes().SetText(box::kSizeFactor, "6");
  Click(*window_, "Command1");
  QStringList expected;
  for (const char* name : box::kDesignResults) {
    if (name != box::kMessageLine && !Result(name).text().isEmpty()) expected << name;
  }
  QVERIFY(expected.size() > 20);
  QCOMPARE(earlier(), expected);
  TextBox& width = Result(box::kFootingWidth);
  const QColor dimmed = width.palette().color(QPalette::Text);
  QVERIFY(dimmed != ownColour);
  QVERIFY(dimmed.green() < ownColour.green() && dimmed.green() > 0);
  const QStringList tip = width.toolTip().split('\n');
  QCOMPARE(tip.size(), 2);
  QCOMPARE(tip[0], width.text());
  QVERIFY(!tip[1].isEmpty());
  for (const char* name : box::kBarResults) {
    QVERIFY2(!Result(name).IsEarlier(), name);
  }

  // A run that completes draws every result in its own colour again.
  boxes().SetText(box::kSizeFactor, "1");
  Click(*window_, "Command1");
  QCOMPARE(earlier(), QStringList());
  QCOMPARE(width.palette().color(QPalette::Text), ownColour);
  QCOMPARE(width.toolTip(), QString());
}

QTEST_MAIN(ResultTextsTest)
#include "result_texts_test.moc"
