// The main window at the keyboard: what is selected when focus arrives,
// which keys press the buttons, and the frame that shows the focus.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "design/box_names.h"
#include "design/messages.h"
#include "tests/ui/window_driver.h"
#include "ui/controls/focus_frame.h"
#include "ui/controls/text_box.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

// The buttons that take the focus; Command5 is a banner.
constexpr const char* kButtons[] = {"Command1", "Command2", "Command3", "Command4", "Command6"};

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }

  void startSelectsTheHeightSoTypingReplacesIt();
  void tabAndBacktabSelectTheWholeText_data();
  void tabAndBacktabSelectTheWholeText();
  void clickPutsTheCaretWhereClicked();
  void enterPressesAFocusedButton_data();
  void enterPressesAFocusedButton();
  void enterInATextBoxPressesNothing();
  void focusShowsAFrameInAColourThatStandsOut_data();
  void focusShowsAFrameInAColourThatStandsOut();
  void focusFrameLiesOutsideEveryTextAndCaption_data();
  void focusFrameLiesOutsideEveryTextAndCaption();
  void theBannerTakesNoFocus();
  void aRunKeepsTheTypedTextButNotItsUndoHistory();

 private:
  std::unique_ptr<MainWindow> window_;
};

void KeyboardTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void KeyboardTest::startSelectsTheHeightSoTypingReplacesIt() {
  QLineEdit* height = Box(*window_, box::kHeight);
  QCOMPARE(QApplication::focusWidget(), height);
  QCOMPARE(height->selectedText(), QString("3"));
  QTest::keyClicks(height, "7");
  QCOMPARE(height->text(), QString("7"));
}

// QLineEdit keeps every edit typed: over thousands of runs that history is
// memory that only grows. A run takes the data; what is typed after it can
// be undone. The focused box keeps its edits up to a bound: dropping them
// sets its text again, which a screen reader would read out.
void KeyboardTest::aRunKeepsTheTypedTextButNotItsUndoHistory() {
  QLineEdit* height = Box(*window_, box::kHeight);
  QLineEdit* angle = Box(*window_, box::kFrictionAngle);
  QTest::keyClicks(height, "4.5");
  height->setCursorPosition(1);
  angle->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(angle, "30");
  QSignalSpy changes(height, &QLineEdit::textChanged);
  QTest::keyClick(angle, Qt::Key_Return);
  QVERIFY(!Box(*window_, box::kMessageLine)->text().isEmpty());
  QCOMPARE(height->text(), QString("4.5"));
  QCOMPARE(height->cursorPosition(), 1);
  QVERIFY(!height->isUndoAvailable());
  QCOMPARE(changes.count(), 0);  // the results are not dimmed as if the data changed
  QVERIFY(angle->isUndoAvailable());
  // Past the bound the focused box forgets too.
  for (int i = 0; i <= TextBox::kMostEditsKept; ++i) QTest::keyClick(angle, Qt::Key_1);
  QTest::keyClick(angle, Qt::Key_Return);
  QVERIFY(!angle->isUndoAvailable());
  QTest::keyClicks(height, "2");
  QTest::keyClick(height, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(height->text(), QString("4.5"));
}

void KeyboardTest::tabAndBacktabSelectTheWholeText_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<int>("key");
  QTest::newRow("Tab, H to q") << box::kHeight << box::kSurcharge << int(Qt::Key_Tab);
  QTest::newRow("Tab, fy to qa") << box::kYieldStress << box::kAllowablePressure
                                 << int(Qt::Key_Tab);
  QTest::newRow("Backtab, qa to fy")
      << box::kAllowablePressure << box::kYieldStress << int(Qt::Key_Backtab);
}

void KeyboardTest::tabAndBacktabSelectTheWholeText() {
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(int, key);
  QLineEdit* target = Box(*window_, qPrintable(to));
  target->setText("4000.5");
  // Part of the text selected before the focus comes: the whole is what a
  // user who tabs in means to replace.
  target->setSelection(1, 2);
  Box(*window_, qPrintable(from))->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  QCOMPARE(QApplication::focusWidget(), target);
  QCOMPARE(target->selectedText(), QString("4000.5"));
  QTest::keyClicks(target, "9");
  QCOMPARE(target->text(), QString("9"));
}

void KeyboardTest::clickPutsTheCaretWhereClicked() {
  QLineEdit* box = Box(*window_, box::kYieldStress);
  QTest::mouseClick(box, Qt::LeftButton, {},
                    box->rect().center() + QPoint(box->width() / 2 - 3, 0));
  QCOMPARE(QApplication::focusWidget(), box);
  QVERIFY(!box->hasSelectedText());
  QCOMPARE(box->cursorPosition(), 4);  // at the end of "4000"
}

void KeyboardTest::enterPressesAFocusedButton_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  for (const char* name : kButtons) {
    if (QByteArray(name) == "Command3" || QByteArray(name) == "Command4") continue;  // modal, exit
    QTest::addRow("%s, Return", name) << QString(name) << int(Qt::Key_Return);
    QTest::addRow("%s, Enter", name) << QString(name) << int(Qt::Key_Enter);
    QTest::addRow("%s, Space", name) << QString(name) << int(Qt::Key_Space);
  }
}

void KeyboardTest::enterPressesAFocusedButton() {
  QFETCH(QString, button);
  QFETCH(int, key);
  QPushButton* pressed = Button(*window_, qPrintable(button));
  QVERIFY(!pressed->isDefault());
  QVERIFY(!pressed->autoDefault());
  QSignalSpy clicks(pressed, &QPushButton::clicked);
  pressed->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pressed, Qt::Key(key));
  QCOMPARE(clicks.count(), 1);
}

void KeyboardTest::enterInATextBoxPressesNothing() {
  QList<QSignalSpy*> spies;
  for (const char* name : kButtons)
    spies << new QSignalSpy(Button(*window_, name), &QPushButton::clicked);
  for (const char* box : {box::kHeight, box::kRequiredArea, box::kMessageLine}) {
    QTest::keyClick(Box(*window_, box), Qt::Key_Return);
    QTest::keyClick(Box(*window_, box), Qt::Key_Enter);
  }
  for (QSignalSpy* spy : spies) QCOMPARE(spy->count(), 0);
  qDeleteAll(spies);
}

void KeyboardTest::focusShowsAFrameInAColourThatStandsOut_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("input box") << box::kHeight;
  QTest::newRow("size factor") << box::kSizeFactor;
  QTest::newRow("result on the drawing") << box::kShearKeyWidth;
  QTest::newRow("message line") << box::kMessageLine;
  QTest::newRow("diameter list") << box::kDiameterList;
  for (const char* name : kButtons) QTest::newRow(name) << name;
}

void KeyboardTest::focusShowsAFrameInAColourThatStandsOut() {
  QFETCH(QString, control);
  auto* widget = window_->findChild<QWidget*>(control);
  QVERIFY(widget);
  const QPoint corner = widget->mapTo(window_.get(), QPoint(0, 0));
  const auto render = [&] {
    return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  Box(*window_, box::kCohesion)->setFocus();
  const QImage without = render();
  widget->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), widget);
  const QImage with = render();
  const QColor face = without.pixelColor(corner + QPoint(widget->width() / 2, 3));
  const QColor frame = with.pixelColor(corner + QPoint(0, widget->height() / 2));
  QCOMPARE(frame, focus_frame::ColourFor(widget->palette().color(widget->backgroundRole())));
  // Two pixels wide on each side, and the text or caption untouched: in
  // the middle of the control nothing changes.
  for (const QPoint at :
       {QPoint(1, widget->height() / 2), QPoint(widget->width() - 2, widget->height() / 2),
        QPoint(widget->width() / 2, 1), QPoint(widget->width() / 2, widget->height() - 2)}) {
    QCOMPARE(with.pixelColor(corner + at), frame);
  }
  // Inside the ring the frame's colour appears nowhere it was not before
  // (the selection and the caret do change there).
  const QRect inside = QRect(corner, widget->size()).adjusted(2, 2, -2, -2);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (with.pixelColor(x, y) == frame) QCOMPARE(without.pixelColor(x, y), frame);
    }
  }
  QVERIFY(frame != face);
}

void KeyboardTest::focusFrameLiesOutsideEveryTextAndCaption_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");  // for a box; a button keeps its caption
  QTest::newRow("height") << box::kHeight << "4000.25";
  QTest::newRow("size factor") << box::kSizeFactor << "4.5";
  QTest::newRow("shear key width, drawn smaller") << box::kShearKeyWidth << "135cm";
  QTest::newRow("toe steel") << box::kToeSteel << "102.46  cm2/m";
  QTest::newRow("message line") << box::kMessageLine << Utf8(wall_text::MsgComplete);
  QTest::newRow("wall label") << box::kWallLabel << Utf8(wall_text::kWallLabel);
  for (const char* name : kButtons) QTest::newRow(name) << name << QString();
}

void KeyboardTest::focusFrameLiesOutsideEveryTextAndCaption() {
  QFETCH(QString, control);
  QFETCH(QString, text);
  auto* widget = window_->findChild<QWidget*>(control);
  QVERIFY(widget);
  auto* box = qobject_cast<QLineEdit*>(widget);
  auto* button = qobject_cast<QPushButton*>(widget);
  Box(*window_, box::kCohesion)->setFocus();  // no frame drawn on this one
  const auto render = [&](const QString& shown) {
    if (box) box->setText(shown);
    if (button) button->setText(shown);
    // As the window shows it: an up button's face is painted behind it.
    return window_->grab(widget->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage withText = render(box ? text : button->text());
  const QImage blank = render(QString());
  // The text draws nothing where the frame will lie.
  const QRect inner = withText.rect().adjusted(focus_frame::kWidth, focus_frame::kWidth,
                                               -focus_frame::kWidth, -focus_frame::kWidth);
  QVERIFY(withText != blank);
  for (int y = 0; y < withText.height(); ++y) {
    for (int x = 0; x < withText.width(); ++x) {
      if (inner.contains(x, y)) continue;
      QVERIFY2(withText.pixel(x, y) == blank.pixel(x, y),
               qPrintable(QString("text at %1, %2").arg(x).arg(y)));
    }
  }
}

void KeyboardTest::theBannerTakesNoFocus() {
  QPushButton* banner = Button(*window_, "Command5");
  QCOMPARE(banner->focusPolicy(), Qt::NoFocus);
  QLineEdit* height = Box(*window_, box::kHeight);
  QCOMPARE(QApplication::focusWidget(), height);
  QTest::mouseClick(banner, Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), height);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
