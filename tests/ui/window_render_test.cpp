// One render of the whole main window, checked for what a person looks at
// first: the dark blue window, the black drawing panel with the wall on it,
// and Persian messages standing against the right end of their lines.

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "design/box_names.h"
#include "design/messages.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/widget_boxes.h"

using namespace window_driver;

namespace {

// Columns of `area` holding a pixel that stands out from `background`.
struct Ink {
  int left = -1;
  int right = -1;
};

Ink InkColumns(const QImage& image, const QRect& area, QColor background) {
  Ink ink;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const QColor pixel = image.pixelColor(x, y);
      const int difference = qAbs(pixel.red() - background.red()) +
                             qAbs(pixel.green() - background.green()) +
                             qAbs(pixel.blue() - background.blue());
      if (difference > 120) {
        if (ink.left < 0) ink.left = x;
        ink.right = x;
        break;
      }
    }
  }
  return ink;
}

}  // namespace

class WindowRenderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void colours_data();
  void colours();
  void messagesStandAtTheRightEndOfTheirLines_data();
  void messagesStandAtTheRightEndOfTheirLines();

 private:
  std::unique_ptr<MainWindow> window_;
  QImage image_;
};

void WindowRenderTest::initTestCase() {
  window_ = std::make_unique<MainWindow>();
  WidgetBoxes boxes(*window_);
  boxes.SetText(box::kMessageLine, wall_text::MsgComplete);
  boxes.SetText(box::kShearKeyMessage, wall_text::MsgShearKey);
  image_ = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(image_.size(), QSize(1065, 649));
}

void WindowRenderTest::colours_data() {
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<QColor>("expected");
  QTest::newRow("window, top left") << QPoint(4, 4) << QColor(0x00, 0x00, 0x40);
  QTest::newRow("window, bottom right") << QPoint(1060, 644) << QColor(0x00, 0x00, 0x40);
  QTest::newRow("drawing panel") << QPoint(440, 100) << QColor(0x00, 0x00, 0x00);
  QTest::newRow("stem front face") << QPoint(608, 300) << QColor(0x00, 0xC0, 0x00);
  QTest::newRow("heel top bar") << QPoint(720, 464) << QColor(0xFF, 0x00, 0x00);
  QTest::newRow("blinding under the footing") << QPoint(600, 500) << QColor(0x80, 0x80, 0x80);
  QTest::newRow("input box") << QPoint(395, 90) << QColor(0xE0, 0xE0, 0xE0);
  QTest::newRow("surcharge label") << QPoint(738, 90) << QColor(0xFF, 0xC0, 0x80);
}

void WindowRenderTest::colours() {
  QFETCH(QPoint, at);
  QFETCH(QColor, expected);
  QCOMPARE(image_.pixelColor(at), expected);
}

void WindowRenderTest::messagesStandAtTheRightEndOfTheirLines_data() {
  QTest::addColumn<QString>("box");
  QTest::newRow("design message") << box::kMessageLine;
  QTest::newRow("shear key message") << box::kShearKeyMessage;
}

void WindowRenderTest::messagesStandAtTheRightEndOfTheirLines() {
  QFETCH(QString, box);
  const QRect line = Box(*window_, qPrintable(box))->geometry();
  const Ink ink = InkColumns(image_, line, QColor(0x00, 0x00, 0x40));
  QVERIFY2(ink.right >= 0, "no text drawn");
  // The text ends within a few blanks of the right edge, and it is a long
  // message, so it starts far from the left.
  QVERIFY2(ink.right > line.right() - 40, qPrintable(QString("ends at x = %1").arg(ink.right)));
  QVERIFY2(ink.left > line.left() + 200, qPrintable(QString("starts at x = %1").arg(ink.left)));
}

QTEST_MAIN(WindowRenderTest)
#include "window_render_test.moc"
