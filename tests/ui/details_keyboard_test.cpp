// The details window at the keyboard: Tab walks its controls, not a
// table's cells, and closing it gives the keyboard back to the main window.

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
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
  void tabFollowsTheScreen_data();
  void tabFollowsTheScreen();
  void arrowsWalkTheCells();
  void everyStopOfTabIsNamed();
  void closingGivesTheKeyboardBack_data();
  void closingGivesTheKeyboardBack();
  void f6GoesBetweenTheWindows();
  void aDialogOfTheDetailsWindowGivesItTheKeyboardBack();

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

void DetailsKeyboardTest::tabFollowsTheScreen_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("table");
  // The first page, made with the window, and one made on first view.
  QTest::newRow("checks") << 0 << QStringLiteral("checks");
  QTest::newRow("sections") << 1 << QStringLiteral("sections");
}

// From the tab bar Tab goes to the pages menu at the bar's end, then to the
// page, then to the buttons under it row by row, each row right to left as
// Persian reads, the close button last, and on to the tab bar again; the tab
// bar's scroll arrows are passed by. Before, the close button came first, a
// page made on first view came after all the buttons, and the arrow took a
// press.
void DetailsKeyboardTest::tabFollowsTheScreen() {
  QFETCH(int, page);
  QFETCH(QString, table);
  DetailsWindow& details = OpenDetails();
  auto* pages = details.findChild<QTabWidget*>();
  QVERIFY(pages);
  pages->setCurrentIndex(page);
  QTabBar* bar = pages->tabBar();
  bar->setFocus(Qt::TabFocusReason);
  QList<QWidget*> walked;
  for (int presses = 0; presses < 20; ++presses) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == bar) break;
    walked << QApplication::focusWidget();
  }
  QCOMPARE(QApplication::focusWidget(), bar);

  QList<QPushButton*> buttons;
  for (QPushButton* button : details.findChildren<QPushButton*>()) {
    if (button->isVisible() && !pages->isAncestorOf(button)) buttons << button;
  }
  // Reading order: by row from the top; in a row from the right.
  std::sort(buttons.begin(), buttons.end(), [](const QPushButton* a, const QPushButton* b) {
    const QPoint pa = a->mapToGlobal(QPoint(0, 0));
    const QPoint pb = b->mapToGlobal(QPoint(0, 0));
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() > pb.x();
  });
  QVERIFY(buttons.size() >= 2);
  QCOMPARE(buttons.last(), CloseButton(details));

  QVERIFY(walked.size() >= 2);
  QCOMPARE(walked.at(0), pages->cornerWidget(Qt::TopRightCorner));
  QCOMPARE(walked.at(1), details.findChild<QTableWidget*>(table));
  QCOMPARE(walked.size(), 2 + buttons.size());
  for (int i = 0; i < buttons.size(); ++i) {
    QVERIFY2(walked.at(i + 2) == buttons.at(i), qPrintable(buttons.at(i)->text()));
  }
}

// On every page, each control Tab stops at has a name a screen reader says;
// the pages that scroll as a whole (the check's, the sensitivity's) were a
// stop read as an empty pane.
void DetailsKeyboardTest::everyStopOfTabIsNamed() {
  DetailsWindow& details = OpenDetails();
  auto* pages = details.findChild<QTabWidget*>();
  QVERIFY(pages);
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    QApplication::processEvents();
    int stops = 0;
    for (QWidget* w = details.nextInFocusChain(); w != &details; w = w->nextInFocusChain()) {
      // A widget with a focus proxy (the tab widget) hands its stop to it.
      if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
          w->focusProxy())
        continue;
      ++stops;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
      QVERIFY(face);
      const QString where = pages->tabText(page) + QStringLiteral(": ") +
                            w->metaObject()->className() + ' ' + w->objectName();
      QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where));
    }
    QVERIFY(stops > 1);
  }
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

void DetailsKeyboardTest::f6GoesBetweenTheWindows() {
  // Without the details window F6 does nothing.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
  QCOMPARE(QApplication::activeWindow(), window_.get());
  DetailsWindow& details = OpenDetails();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
  QTRY_COMPARE(QApplication::activeWindow(), window_.get());
  QCOMPARE(QApplication::focusWidget()->window(), window_.get());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
  QTRY_COMPARE(QApplication::activeWindow(), &details);
  QCOMPARE(QApplication::focusWidget()->window(), &details);
  details.close();
  QTRY_COMPARE(QApplication::activeWindow(), window_.get());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
  QCOMPARE(QApplication::activeWindow(), window_.get());
  QVERIFY(!details.isVisible());
}

// A dialog the details window opens (a file dialog, a notice) gives the
// keyboard back to it, not to the main window.
void DetailsKeyboardTest::aDialogOfTheDetailsWindowGivesItTheKeyboardBack() {
  DetailsWindow& details = OpenDetails();
  window_->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), window_.get());
  auto* dialog = new QDialog(&details);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  QTRY_COMPARE(QApplication::activeWindow(), dialog);
  dialog->reject();
  QTRY_COMPARE(QApplication::activeWindow(), &details);
}

QTEST_MAIN(DetailsKeyboardTest)
#include "details_keyboard_test.moc"
