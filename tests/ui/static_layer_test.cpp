// The window painted with its labels, frames, drawing and up button faces
// in one layer made off the main thread looks exactly as when each control
// paints itself: after start, after Tab has moved the focus, after a design
// run, with a button focused, held down, up again once the focus has left
// it, and held down without the focus. Run at scale 1 and, by CTest, at scale 2.

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "design/box_names.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

QImage Picture(QWidget& window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where two pictures of the same size differ: the count of pixels and the
// first one, for the failure's message.
QString Difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return QString("sizes differ");
  long count = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        if (count++ == 0) first = QPoint(x, y);
      }
    }
  }
  if (count == 0) return QString();
  return QString("%1 pixels differ, the first at (%2, %3) in device pixels")
      .arg(count)
      .arg(first.x())
      .arg(first.y());
}

// Pictures of one window at the three moments, the window alone on the
// screen and active, as a user sees it.
struct Pictures {
  QImage atStart, afterTab, afterRun, buttonFocused, buttonDown, buttonUpAgain, downUnfocused;
};

Pictures Take(StaticPainting painting) {
  MainWindow window(nullptr, painting);
  window.show();
  QApplication::setActiveWindow(&window);
  if (!QTest::qWaitForWindowActive(&window)) return {};
  Pictures pictures;
  pictures.atStart = Picture(window);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  pictures.afterTab = Picture(window);
  Click(window, "Command1");
  pictures.afterRun = Picture(window);
  // The bar calculator's button: narrow, its caption in two lines, lying
  // over the edge of the list beside it.
  auto* bars = window.findChild<QPushButton*>("Command2");
  bars->setFocus(Qt::TabFocusReason);
  pictures.buttonFocused = Picture(window);
  bars->setDown(true);
  pictures.buttonDown = Picture(window);
  bars->setDown(false);
  window.findChild<QWidget*>(box::kHeight)->setFocus(Qt::TabFocusReason);
  pictures.buttonUpAgain = Picture(window);
  bars->setDown(true);
  pictures.downUnfocused = Picture(window);
  return pictures;
}

}  // namespace

class StaticLayerTest : public QObject {
  Q_OBJECT

 private slots:
  void looksAsTheControlsPaintIt();
};

void StaticLayerTest::looksAsTheControlsPaintIt() {
  const Pictures layered = Take(StaticPainting::ByLayerBehind);
  const Pictures controls = Take(StaticPainting::ByControls);
  QVERIFY(!layered.atStart.isNull() && !controls.atStart.isNull());
  const struct {
    const char* when;
    const QImage& layered;
    const QImage& controls;
  } moments[] = {
      {"after start", layered.atStart, controls.atStart},
      {"after Tab", layered.afterTab, controls.afterTab},
      {"after a design run", layered.afterRun, controls.afterRun},
      {"with a button focused", layered.buttonFocused, controls.buttonFocused},
      {"with a button held down", layered.buttonDown, controls.buttonDown},
      {"with the button up again", layered.buttonUpAgain, controls.buttonUpAgain},
      {"held down without the focus", layered.downUnfocused, controls.downUnfocused},
  };
  for (const auto& moment : moments) {
    const QString difference = Difference(moment.layered, moment.controls);
    QVERIFY2(difference.isEmpty(), qPrintable(QString(moment.when) + ": " + difference));
  }
  // The three moments do look different (the focus moved, results came).
  QVERIFY(controls.atStart != controls.afterTab);
  QVERIFY(controls.afterTab != controls.afterRun);
  QVERIFY(controls.afterRun != controls.buttonFocused);
  QVERIFY(controls.buttonFocused != controls.buttonDown);
}

QTEST_MAIN(StaticLayerTest)
#include "static_layer_test.moc"
