// Results that follow their inputs: an input changed after a run dims that
// run's results, keeps them out of the copied summary and tells the details
// window; Enter runs the design from its inputs and the bar calculator from
// its area; result boxes are read-only. Runs with a point as decimal
// separator.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "design/box_names.h"
#include "design/messages.h"
#include "tests/ui/window_driver.h"
#include "ui/controls/text_box.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

// The line an earlier result's tooltip carries.
const QString kEarlierTip = QStringLiteral("این مقدار از طراحی قبلی است");

TextBox* Result(const QWidget& window, const char* name) {
  return qobject_cast<TextBox*>(Box(window, name));
}

// The defaults design completely and need no shear key: of the 26 boxes a
// run writes, all but the shear key's four (its message, label, depth and
// width) hold a text.
constexpr int kWrittenByDefaults = 26 - 4;

// The number of the run's result boxes with a text, and how many of them
// are dimmed.
struct Dimming {
  int shown = 0;
  int dimmed = 0;
};
Dimming DesignDimming(const QWidget& window) {
  Dimming dimming;
  for (const char* name : box::kDesignResults) {
    const TextBox* result = Result(window, name);
    if (result->text().isEmpty()) continue;
    ++dimming.shown;
    if (result->IsEarlier()) ++dimming.dimmed;
  }
  return dimming;
}

}  // namespace

class ResultsFollowInputsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }

  void anEditedInputDimsTheWholeRun_data();
  void anEditedInputDimsTheWholeRun();
  void aNewRunRestoresTheResults();
  void dimmedResultsAreLeftOutOfTheCopiedSummary();
  void theDetailsWindowSaysItsFiguresAreEarlier();
  void theBarResultsFollowTheirOwnInputs_data();
  void theBarResultsFollowTheirOwnInputs();
  void enterRunsWhatTheBoxBelongsTo_data();
  void enterRunsWhatTheBoxBelongsTo();
  void resultBoxesAreReadOnlyButSelectable_data();
  void resultBoxesAreReadOnlyButSelectable();

 private:
  std::unique_ptr<MainWindow> window_;
};

void ResultsFollowInputsTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void ResultsFollowInputsTest::anEditedInputDimsTheWholeRun_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("typed");
  QTest::newRow("height, first datum") << box::kHeight << "4";
  QTest::newRow("surcharge") << box::kSurcharge << "1";
  QTest::newRow("size factor") << box::kSizeFactor << "1.1";
  QTest::newRow("cohesion, last datum") << box::kCohesion << "0";
}

void ResultsFollowInputsTest::anEditedInputDimsTheWholeRun() {
  QFETCH(QString, input);
  QFETCH(QString, typed);
  Click(*window_, "Command1");
  const Dimming before = DesignDimming(*window_);
  QCOMPARE(before.shown, kWrittenByDefaults);
  QCOMPARE(before.dimmed, 0);
  QLineEdit* edited = Box(*window_, qPrintable(input));
  edited->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(edited, typed);
  const Dimming after = DesignDimming(*window_);
  QCOMPARE(after.shown, kWrittenByDefaults);
  QCOMPARE(after.dimmed, kWrittenByDefaults);
  QVERIFY(Result(*window_, box::kFootingWidth)->toolTip().contains(kEarlierTip));
  // The inputs themselves are never dimmed.
  QVERIFY(!Result(*window_, qPrintable(input))->IsEarlier());
}

void ResultsFollowInputsTest::aNewRunRestoresTheResults() {
  Click(*window_, "Command1");
  QTest::keyClicks(Box(*window_, box::kHeight), "4");  // "34" m
  QCOMPARE(DesignDimming(*window_).dimmed, kWrittenByDefaults);
  Box(*window_, box::kHeight)->setText("3");
  Click(*window_, "Command1");
  QCOMPARE(DesignDimming(*window_).dimmed, 0);
  QVERIFY(!Result(*window_, box::kFootingWidth)->toolTip().contains(kEarlierTip));
}

void ResultsFollowInputsTest::dimmedResultsAreLeftOutOfTheCopiedSummary() {
  Click(*window_, "Command1");
  QLineEdit* height = Box(*window_, box::kHeight);
  height->setFocus();
  height->deselect();
  QTest::keySequence(height, QKeySequence::Copy);
  // With the defaults the footing is 252 cm wide (the window's own figure).
  QVERIFY(QGuiApplication::clipboard()->text().contains("252cm"));
  QTest::keyClicks(height, "4");
  QTest::keySequence(height, QKeySequence::Copy);
  const QString copied = QGuiApplication::clipboard()->text();
  QVERIFY(!copied.contains("252cm"));
  QVERIFY(!copied.contains(Utf8(wall_text::MsgComplete).trimmed()));
  // The inputs are all there, the edited one as it now stands.
  QVERIFY(copied.contains("34"));
}

void ResultsFollowInputsTest::theDetailsWindowSaysItsFiguresAreEarlier() {
  Click(*window_, "Command1");
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  QVERIFY(details && details->isVisible());
  auto* note = details->findChild<QLabel*>("earlierNote");
  QVERIFY(note);
  QVERIFY(!note->isVisible());
  Box(*window_, box::kBaseFriction)->setText("0.5");
  QVERIFY(note->isVisible());
  QVERIFY(note->text().contains(QStringLiteral("داده‌های پیشین")));
  Click(*window_, "Command1");
  QVERIFY(!note->isVisible());
  // Hidden while the data change, it says so when it shows again.
  details->close();
  Box(*window_, box::kBaseFriction)->setText("0.6");
  Click(*window_, "Command6");
  QVERIFY(note->isVisible());
}

void ResultsFollowInputsTest::theBarResultsFollowTheirOwnInputs_data() {
  QTest::addColumn<QString>("input");  // a box, or "List1" for another diameter
  QTest::addColumn<bool>("designDimmed");
  QTest::newRow("required area") << box::kRequiredArea << false;
  QTest::newRow("diameter") << box::kDiameterList << false;
  // The development lengths depend on fc and fy, as the design does.
  QTest::newRow("fc") << box::kConcreteStrength << true;
  QTest::newRow("fy") << box::kYieldStress << true;
}

void ResultsFollowInputsTest::theBarResultsFollowTheirOwnInputs() {
  QFETCH(QString, input);
  QFETCH(bool, designDimmed);
  Click(*window_, "Command1");
  ChooseDiameter(*window_, 0);
  Click(*window_, "Command2");
  // 5 cm2/m of 8 mm bars (0.503 cm2 each): 100 * 0.503 / 5 = 10.05, so
  // 10 cm.
  QCOMPARE(BoxText(*window_, box::kBarArrangement), QString("T8 @10cm  C/C"));
  for (const char* name : box::kBarResults) QVERIFY(!Result(*window_, name)->IsEarlier());
  if (input == box::kDiameterList) {
    ChooseDiameter(*window_, 1);
  } else {
    Box(*window_, qPrintable(input))->setText("7");
  }
  for (const char* name : box::kBarResults) QVERIFY2(Result(*window_, name)->IsEarlier(), name);
  QCOMPARE(DesignDimming(*window_).dimmed, designDimmed ? kWrittenByDefaults : 0);
  Click(*window_, "Command2");
  for (const char* name : box::kBarResults) QVERIFY(!Result(*window_, name)->IsEarlier());
}

void ResultsFollowInputsTest::enterRunsWhatTheBoxBelongsTo_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("designs");
  QTest::addColumn<bool>("calculatesBars");
  QTest::newRow("height, Return") << box::kHeight << int(Qt::Key_Return) << true << false;
  QTest::newRow("cohesion, Enter") << box::kCohesion << int(Qt::Key_Enter) << true << false;
  QTest::newRow("size factor, Return") << box::kSizeFactor << int(Qt::Key_Return) << true << false;
  QTest::newRow("required area, Return")
      << box::kRequiredArea << int(Qt::Key_Return) << false << true;
  QTest::newRow("required area, Enter")
      << box::kRequiredArea << int(Qt::Key_Enter) << false << true;
  QTest::newRow("message line, Return")
      << box::kMessageLine << int(Qt::Key_Return) << false << false;
}

void ResultsFollowInputsTest::enterRunsWhatTheBoxBelongsTo() {
  QFETCH(QString, input);
  QFETCH(int, key);
  QFETCH(bool, designs);
  QFETCH(bool, calculatesBars);
  ChooseDiameter(*window_, 0);
  QLineEdit* box = Box(*window_, qPrintable(input));
  box->setFocus(Qt::TabFocusReason);
  QTest::keyClick(box, Qt::Key(key));
  QCOMPARE(BoxText(*window_, box::kMessageLine),
           designs ? Utf8(wall_text::MsgComplete) : QString());
  QCOMPARE(BoxText(*window_, box::kBarArrangement),
           calculatesBars ? QString("T8 @10cm  C/C") : QString());
  // The focus stays where the user typed.
  QCOMPARE(QApplication::focusWidget(), box);
}

void ResultsFollowInputsTest::resultBoxesAreReadOnlyButSelectable_data() {
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("shown");
  QTest::newRow("footing width") << box::kFootingWidth << "252cm";
  QTest::newRow("heel steel") << box::kHeelSteel << "3.63  cm2/m";
  QTest::newRow("message line") << box::kMessageLine << Utf8(wall_text::MsgComplete);
}

void ResultsFollowInputsTest::resultBoxesAreReadOnlyButSelectable() {
  QFETCH(QString, result);
  QFETCH(QString, shown);
  Click(*window_, "Command1");
  QLineEdit* box = Box(*window_, qPrintable(result));
  box->setFocus(Qt::TabFocusReason);
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClicks(box, "0");
  QTest::keyClick(box, Qt::Key_Backspace);
  QCOMPARE(box->text(), shown);
  box->selectAll();
  QTest::keySequence(box, QKeySequence::Copy);
  QCOMPARE(QGuiApplication::clipboard()->text(), shown);
  QAccessibleInterface* readOut = QAccessible::queryAccessibleInterface(box);
  QVERIFY(readOut->state().readOnly);
  QVERIFY(!QAccessible::queryAccessibleInterface(Box(*window_, box::kHeight))->state().readOnly);
}

QTEST_MAIN(ResultsFollowInputsTest)
#include "results_follow_inputs_test.moc"
