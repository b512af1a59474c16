// The main window at scale 2 on a screen of 1600 x 1000 pixels (set by
// CTest): as laid out it would be 2130 x 1298, its design button, verdict
// and details button beyond the screen. It is laid out smaller instead,
// every control inside the screen's free area; it moves by its banner and
// by Alt and the arrows, and never past the screen's edge.

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <memory>

#include "tests/ui/window_driver.h"
#include "ui/desktop/window_mover.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/twips.h"

using namespace window_driver;

namespace {

// A press, moves and a release of the left button at global points.
void Drag(QWidget& on, const QList<QPoint>& path) {
  const auto send = [&on](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    QMouseEvent event(type, on.mapFromGlobal(global), global, Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&on, &event);
  };
  send(QEvent::MouseButtonPress, path.first(), Qt::LeftButton);
  for (const QPoint& point : path.mid(1)) send(QEvent::MouseMove, point, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, path.last(), Qt::NoButton);
}

}  // namespace

class SmallScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }
  void everyControlLiesInsideTheScreen();
  void theBannerDragsTheWindowUpToTheScreensEdge();
  void altAndTheArrowsMoveTheWindowUpToTheScreensEdge();
  void theDetailsWindowStaysInsideTheScreenOnEveryPage();

 private:
  QRect Area() const { return window_->screen()->availableGeometry(); }
  std::unique_ptr<MainWindow> window_;
};

void SmallScreenTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void SmallScreenTest::everyControlLiesInsideTheScreen() {
  QCOMPARE(window_->devicePixelRatioF(), 2.0);
  QCOMPARE(Area().size(), QSize(800, 500));
  // 800 / 1065 across, the tighter of the two: the layout at three quarters.
  QVERIFY(window_->Zoom() < 0.76 && window_->Zoom() > 0.74);
  QVERIFY2(Area().contains(window_->frameGeometry()),
           qPrintable(QString("%1 x %2").arg(window_->width()).arg(window_->height())));
  for (const ControlRow& row : kMainWindow.controls) {
    const auto* control = window_->findChild<QWidget*>(Utf8(row.name));
    QVERIFY(control);
    const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    QVERIFY2(Area().contains(onScreen), qPrintable(Utf8(row.name)));
    QVERIFY2(!onScreen.isEmpty(), qPrintable(Utf8(row.name)));
  }
  // In proportion: each control its layout's place times the zoom, to the
  // pixel a rounding moves it.
  for (const ControlRow& row : kMainWindow.controls) {
    const QRect placed = window_->findChild<QWidget*>(Utf8(row.name))->geometry();
    const double z = window_->Zoom() / kTwipsPerPixel;
    const QRectF wanted(row.box.left * z, row.box.top * z, row.box.width * z, row.box.height * z);
    QVERIFY2(std::abs(placed.left() - wanted.left()) <= 1 &&
                 std::abs(placed.top() - wanted.top()) <= 1 &&
                 std::abs(placed.width() - wanted.width()) <= 1 &&
                 std::abs(placed.height() - wanted.height()) <= 1,
             qPrintable(Utf8(row.name)));
  }
}

void SmallScreenTest::theBannerDragsTheWindowUpToTheScreensEdge() {
  auto* banner = window_->findChild<QWidget*>("Label17(0)");
  QVERIFY(banner);
  const QPoint start = window_->pos();
  const QPoint grip = banner->mapToGlobal(banner->rect().center());
  // The label passes the press on to the window, as a real click does.
  Drag(*window_, {grip, grip + QPoint(-5, 3), grip + QPoint(-10, 6)});
  QCOMPARE(window_->pos(), KeptInside(QRect(start + QPoint(-10, 6), window_->size()), Area()));
  // Far beyond the screen's corner: the window stops at it.
  Drag(*window_, {grip, grip + QPoint(-2000, -2000)});
  QCOMPARE(window_->frameGeometry().topLeft(), Area().topLeft());
}

void SmallScreenTest::altAndTheArrowsMoveTheWindowUpToTheScreensEdge() {
  // 800 x 488 on 800 x 500: it fills the width, 12 pixels to move down.
  QCOMPARE(window_->frameGeometry().size(), QSize(800, 488));
  window_->move(Area().topLeft());
  QLineEdit* height = Box(*window_, "Text1");
  QTest::keyClick(height, Qt::Key_Down, Qt::AltModifier);
  QCOMPARE(window_->pos(), QPoint(0, 12));
  QTest::keyClick(height, Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(window_->pos(), QPoint(0, 12));
  QTest::keyClick(height, Qt::Key_Up, Qt::AltModifier);
  QCOMPARE(window_->pos(), QPoint(0, 0));
  // Where the screen has room, a step of kMoveStep.
  window_->move(QPoint(0, 0));
  window_->setFixedSize(400, 300);
  QTest::keyClick(height, Qt::Key_Right, Qt::AltModifier);
  QTest::keyClick(height, Qt::Key_Down, Qt::AltModifier);
  QCOMPARE(window_->pos(), QPoint(kMoveStep, kMoveStep));
  QTest::keyClick(height, Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(window_->pos(), QPoint(0, kMoveStep));
  // The keys move the window; the caret stays where it was.
  QCOMPARE(QApplication::focusWidget(), height);
}

void SmallScreenTest::theDetailsWindowStaysInsideTheScreenOnEveryPage() {
  // A page whose least size is taller than the screen would push the
  // window's buttons (بستن among them) below its edge, out of the mouse's
  // reach.
  Click(*window_, "Command1");
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  QVERIFY(details);
  QVERIFY(QTest::qWaitForWindowExposed(details));
  auto* pages = details->findChild<QTabWidget*>();
  QVERIFY(pages);
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    QApplication::processEvents();
    QVERIFY2(Area().contains(details->frameGeometry()), qPrintable(QString("%1: %2 x %3 at %4, %5")
                                                                       .arg(pages->tabText(page))
                                                                       .arg(details->width())
                                                                       .arg(details->height())
                                                                       .arg(details->x())
                                                                       .arg(details->y())));
  }
}

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
