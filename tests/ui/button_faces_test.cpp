// The buttons' faces: solid in the layout's colours, square, raised, and
// sunken while pressed, whatever the style would draw.

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/ui/window_driver.h"
#include "ui/controls/focus_frame.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

class ButtonFacesTest : public QObject {
  Q_OBJECT

 private slots:
  void facesAreSolidInTheirColours_data();
  void facesAreSolidInTheirColours();
  void aFocusedButtonStillShowsItsEdgeRaisedAndSunken_data() { facesAreSolidInTheirColours_data(); }
  void aFocusedButtonStillShowsItsEdgeRaisedAndSunken();
};

void ButtonFacesTest::facesAreSolidInTheirColours_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QColor>("face");
  QTest::newRow("design") << "Command1" << QColor(0x00, 0xFF, 0x00);
  QTest::newRow("designer") << "Command3" << QColor(0xFF, 0x80, 0x00);
  QTest::newRow("exit") << "Command4" << QColor(0xFF, 0x00, 0x00);
  QTest::newRow("bars") << "Command2" << QColor(0x00, 0xFF, 0x00);
  QTest::newRow("banner") << "Command5" << QColor(0xFF, 0xE0, 0xC0);
}

void ButtonFacesTest::facesAreSolidInTheirColours() {
  QFETCH(QString, button);
  QFETCH(QColor, face);
  MainWindow window;
  QPushButton* pushed = Button(window, qPrintable(button));
  // As the window shows it: an up button's face is painted behind it.
  const auto render = [&] {
    return window.grab(pushed->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage raised = render();
  const int h = raised.height();
  const int w = raised.width();
  // A few pixels in from the left edge, all the way down the face: one
  // colour, no gradient and no tint.
  for (int y = 3; y < h - 3; ++y) QCOMPARE(raised.pixelColor(4, y), face);
  // Square corners: the corner pixels are the edge's, not the window's.
  QCOMPARE(raised.pixelColor(0, 0), QColor(0xFF, 0xFF, 0xFF));
  QCOMPARE(raised.pixelColor(w - 1, h - 1), QColor(0x40, 0x40, 0x40));
  // Raised: light at the top left, shade at the bottom right.
  QCOMPARE(raised.pixelColor(0, h / 2), QColor(0xFF, 0xFF, 0xFF));
  QCOMPARE(raised.pixelColor(w - 1, h / 2), QColor(0x40, 0x40, 0x40));
  pushed->setDown(true);
  const QImage sunken = render();
  QCOMPARE(sunken.pixelColor(4, h / 2), face);
  QCOMPARE(sunken.pixelColor(0, h / 2), QColor(0x40, 0x40, 0x40));
  QCOMPARE(sunken.pixelColor(w - 1, h / 2), QColor(0xFF, 0xFF, 0xFF));
}

void ButtonFacesTest::aFocusedButtonStillShowsItsEdgeRaisedAndSunken() {
  QFETCH(QString, button);
  QFETCH(QColor, face);
  MainWindow window;
  window.ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QPushButton* pushed = Button(window, qPrintable(button));
  // A mouse press gives the button the focus too: its frame must leave the
  // edge in sight, or a press would show no sunken edge at all.
  pushed->setFocus(Qt::TabFocusReason);
  QVERIFY(pushed->hasFocus());
  const auto render = [&] {
    return window.grab(pushed->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const int in = focus_frame::kWidth;  // the frame's ring, outside the edge
  const QImage raised = render();
  const int h = raised.height();
  const int w = raised.width();
  QCOMPARE(raised.pixelColor(in, h / 2), QColor(0xFF, 0xFF, 0xFF));
  QCOMPARE(raised.pixelColor(w - 1 - in, h / 2), QColor(0x40, 0x40, 0x40));
  QCOMPARE(raised.pixelColor(in + 2, h / 2), face);
  pushed->setDown(true);
  const QImage sunken = render();
  QCOMPARE(sunken.pixelColor(in, h / 2), QColor(0x40, 0x40, 0x40));
  QCOMPARE(sunken.pixelColor(w - 1 - in, h / 2), QColor(0xFF, 0xFF, 0xFF));
  QCOMPARE(sunken.pixelColor(in + 2, h / 2), face);
}

QTEST_MAIN(ButtonFacesTest)
#include "button_faces_test.moc"
