// Command4 ends the program at once: the event loop that runs the window
// returns with success, and no event waiting behind the press is handled.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "tests/ui/window_driver.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

class ExitButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void exitButtonEndsTheProgramAtOnce();
};

void ExitButtonTest::exitButtonEndsTheProgramAtOnce() {
  MainWindow window;
  window.ShowCentred();
  bool laterEventHandled = false;
  QTimer::singleShot(0, &window, [&] {
    // Waits behind the press; should the press not end the program, this
    // ends the loop with a failing code instead.
    QTimer::singleShot(0, &window, [&] {
      laterEventHandled = true;
      QCoreApplication::exit(1);
    });
    Click(window, "Command4");
  });
  QCOMPARE(QApplication::exec(), 0);  // as in main()
  QVERIFY(!laterEventHandled);
}

QTEST_MAIN(ExitButtonTest)
#include "exit_button_test.moc"
