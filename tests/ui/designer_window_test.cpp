// The designer window: modal over the main window, fixed, discarded when
// closed and made afresh on the next press of Command3.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "tests/ui/window_driver.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

class DesignerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensModalFixedAndCentredOverTheMainWindow();
  void blocksTheMainWindowUntilClosed();
  void closingDiscardsItAndTheNextPressMakesItAfresh();
  void minimisedWithTheMainWindowBothComeBack();

 private:
  // Presses Command3 and runs `whileOpen` inside the designer window's
  // modal loop, then closes the window with its close command.
  void WithDesignerOpen(MainWindow& window, const std::function<void(QDialog&)>& whileOpen);
};

void DesignerWindowTest::WithDesignerOpen(MainWindow& window,
                                          const std::function<void(QDialog&)>& whileOpen) {
  bool ran = false;
  QTimer::singleShot(0, &window, [&] {
    auto* designer = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(designer);
    QVERIFY(QTest::qWaitForWindowExposed(designer));
    ran = true;
    whileOpen(*designer);
    designer->close();
  });
  Click(window, "Command3");  // returns when the designer window is closed
  QVERIFY(ran);
}

void DesignerWindowTest::opensModalFixedAndCentredOverTheMainWindow() {
  MainWindow window;
  window.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  WithDesignerOpen(window, [&](QDialog& designer) {
    QCOMPARE(designer.objectName(), QString("Form_des"));
    QCOMPARE(designer.windowModality(), Qt::ApplicationModal);
    QCOMPARE(designer.parentWidget(), &window);
    // 4170 x 6345 twips, and the user cannot change it.
    QCOMPARE(designer.size(), QSize(278, 423));
    QCOMPARE(designer.minimumSize(), designer.maximumSize());
    const Qt::WindowFlags flags = designer.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QPoint offset = designer.geometry().center() - window.geometry().center();
    QVERIFY2(offset.manhattanLength() <= 1, "not centred over the main window");
    const auto* picture = designer.findChild<QLabel*>("Image1");
    QVERIFY(picture);
    QVERIFY(!picture->pixmap().isNull());
  });
}

void DesignerWindowTest::blocksTheMainWindowUntilClosed() {
  MainWindow window;
  window.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QPushButton* design = Button(window, "Command1");
  QSignalSpy designClicks(design, &QPushButton::clicked);
  // A click through the window system, as the user's mouse would come.
  const auto clickDesign = [&] {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      design->mapTo(&window, design->rect().center()));
  };
  WithDesignerOpen(window, [&](QDialog&) {
    clickDesign();
    QCOMPARE(designClicks.count(), 0);
  });
  clickDesign();
  QCOMPARE(designClicks.count(), 1);
}

void DesignerWindowTest::closingDiscardsItAndTheNextPressMakesItAfresh() {
  MainWindow window;
  window.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QPointer<QDialog> first;
  WithDesignerOpen(window, [&](QDialog& designer) { first = &designer; });
  QVERIFY(first.isNull());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  WithDesignerOpen(window, [&](QDialog& designer) {
    QVERIFY(designer.isVisible());
    QCOMPARE(designer.geometry().center(), window.geometry().center());
  });
}

void DesignerWindowTest::minimisedWithTheMainWindowBothComeBack() {
  // As openbox does it: the dialog's minimise button minimises its owner
  // too. Off the taskbar, the main window could never be brought back.
  MainWindow window;
  window.ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  WithDesignerOpen(window, [&](QDialog& designer) {
    designer.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!window.isMinimized());
    QTRY_VERIFY(!designer.isMinimized());
    QVERIFY(designer.isVisible());
  });
  // And the main window alone.
  window.setWindowState(Qt::WindowMinimized);
  QTRY_VERIFY(!window.isMinimized());
  QVERIFY(window.isVisible());
}

QTEST_MAIN(DesignerWindowTest)
#include "designer_window_test.moc"
