// The details window at the keyboard: Tab walks its controls, not a
// table's cells, and closing it gives the keyboard back to the main window.

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "tests/ui/window_driver.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

// Presses Tab in the focused control until `reached` has the focus; the
// presses it took, or -1 when it never came within `most`.
int TabsTo(const QWidget* reached, int most) {
  for (int presses = 1; presses <= most; ++presses) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == reached) return presses;
  }
  return -1;
}

QPushButton* CloseButton(const QWidget& details) {
  for (QPushButton* button : details.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("بستن")) return button;
  }
  return nullptr;
}

}  // namespace

class DetailsKeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }

  void tabLeavesATableAtOnce();
  void arrowsWalkTheCells();
  void closingGivesTheKeyboardBack_data();
  void closingGivesTheKeyboardBack();

 private:
  DetailsWindow& OpenDetails();
  std::unique_ptr<MainWindow> window_;
};

void DetailsKeyboardTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  Click(*window_, "Command1");
}

DetailsWindow& DetailsKeyboardTest::OpenDetails() {
  Click(*window_, "Command6");
  DetailsWindow& details = *window_->Details();
  details.activateWindow();
  // The main window counts as active while a window of its own is.
  if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &details; }))
    qFatal("the details window gets no keyboard");
  return details;
}

void DetailsKeyboardTest::tabLeavesATableAtOnce() {
  DetailsWindow& details = OpenDetails();
  auto* checks = details.findChild<QTableWidget*>("checks");
  QVERIFY(checks && checks->rowCount() > 10);
  checks->setFocus(Qt::TabFocusReason);
  QTest::keyClick(checks, Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() != checks);
  // From the table to the close button, past the action buttons, in a few
  // presses (today's window has six of them); 150 presses through the
  // cells never got there.
  checks->setFocus(Qt::TabFocusReason);
  QPushButton* close = CloseButton(details);
  QVERIFY(close);
  const int presses = TabsTo(close, 20);
  QVERIFY2(presses > 0, "Tab never left the table");
}

void DetailsKeyboardTest::arrowsWalkTheCells() {
  DetailsWindow& details = OpenDetails();
  auto* checks = details.findChild<QTableWidget*>("checks");
  checks->setFocus(Qt::TabFocusReason);
  checks->setCurrentCell(0, 0);
  QTest::keyClick(checks, Qt::Key_Down);
  QCOMPARE(checks->currentRow(), 1);
  QTest::keyClick(checks, Qt::Key_Up);
  QCOMPARE(checks->currentRow(), 0);
  QCOMPARE(QApplication::focusWidget(), checks);
}

void DetailsKeyboardTest::closingGivesTheKeyboardBack_data() {
  QTest::addColumn<bool>("byEscape");
  QTest::newRow("Escape") << true;
  QTest::newRow("close button") << false;
}

void DetailsKeyboardTest::closingGivesTheKeyboardBack() {
  QFETCH(bool, byEscape);
  DetailsWindow& details = OpenDetails();
  QCOMPARE(QApplication::activeWindow(), &details);
  if (byEscape) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  } else {
    QTest::mouseClick(CloseButton(details), Qt::LeftButton);
  }
  QVERIFY(!details.isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), window_.get());
  QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == window_.get());
}

QTEST_MAIN(DetailsKeyboardTest)
#include "details_keyboard_test.moc"
