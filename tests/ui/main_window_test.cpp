// The main window as a user meets it: a fresh start, the buttons, the
// stacking of its controls. Runs with a point as decimal separator.

#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

#include "bars/bar_diameters.h"
#include "design/box_names.h"
#include "design/messages.h"
#include "tests/ui/window_driver.h"

using namespace window_driver;

namespace {

bool HasArabicLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { window_ = std::make_unique<MainWindow>(); }
  void cleanup() { window_.reset(); }

  void freshStartShowsTheDefaultsInTheInputRowsFromTopToBottom();
  void freshStartLeavesEveryOtherBoxEmpty();
  void freshStartSelectsNoDiameter();
  void diameterListShowsTheCaptionOfEachDiameter();
  void focusStartsInText1();
  void tabWalksTheListedOrder();
  void noButtonIsADefaultOrCancelButton_data();
  void noButtonIsADefaultOrCancelButton();
  void windowIsFramelessAndFixed();
  void controlsSitAtTheirTwipPositions_data();
  void controlsSitAtTheirTwipPositions();
  void buttonsLieAboveTheLabelsTheyOverlap();
  void accessibleNamesAreGivenInPersian();
  void designButtonWithTheDefaultsFillsTheResultBoxes_data();
  void designButtonWithTheDefaultsFillsTheResultBoxes();
  void barButtonWritesTheChosenDiametersSpacing_data();
  void barButtonWritesTheChosenDiametersSpacing();
  void bannerButtonChangesNothing();

 private:
  std::unique_ptr<MainWindow> window_;
};

void MainWindowTest::freshStartShowsTheDefaultsInTheInputRowsFromTopToBottom() {
  // The input boxes are the ones right of the labels, x = 5280 or 5400 twips.
  QList<QLineEdit*> inputs;
  for (QLineEdit* box : window_->findChildren<QLineEdit*>()) {
    if (box->x() == 352 || box->x() == 360) inputs << box;
  }
  std::sort(inputs.begin(), inputs.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
  QStringList shown;
  for (const QLineEdit* box : inputs) shown << box->text();
  const QStringList expected = {"3",   "0",  "210", "4000", "2.4", "1.7",
                                "1.2", "35", "0.6", "0.2",  "1"};
  QCOMPARE(shown, expected);
  QCOMPARE(BoxText(*window_, box::kRequiredArea), QString("5"));
}

void MainWindowTest::freshStartLeavesEveryOtherBoxEmpty() {
  const QStringList inputs = {box::kHeight,      box::kUnitWeight,        box::kConcreteStrength,
                              box::kYieldStress, box::kAllowablePressure, box::kSurcharge,
                              box::kFrostDepth,  box::kFrictionAngle,     box::kBaseFriction,
                              box::kSizeFactor,  box::kCohesion,          box::kRequiredArea};
  const QList<QLineEdit*> boxes = window_->findChildren<QLineEdit*>();
  QCOMPARE(boxes.size(), 41);
  for (const QLineEdit* box : boxes) {
    if (inputs.contains(box->objectName())) continue;
    QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
  }
}

void MainWindowTest::freshStartSelectsNoDiameter() {
  auto* list = window_->findChild<QListWidget*>(box::kDiameterList);
  QVERIFY(list);
  QCOMPARE(list->count(), 16);
  QVERIFY(list->selectedItems().isEmpty());
  QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
}

// The list shows the diameters table's captions in its order, the item the
// calculator reads by its row: a row of the list is the table's row.
void MainWindowTest::diameterListShowsTheCaptionOfEachDiameter() {
  auto* list = window_->findChild<QListWidget*>(box::kDiameterList);
  QVERIFY(list);
  QCOMPARE(list->count(), static_cast<int>(kBarDiameterItems.size()));
  for (int i = 0; i < list->count(); ++i) {
    const BarDiameterItem& item = kBarDiameterItems[static_cast<std::size_t>(i)];
    QCOMPARE(list->item(i)->text(),
             QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size())));
    QVERIFY2(list->item(i)->text().contains(QString::number(item.mm)),
             qPrintable(list->item(i)->text()));
  }
}

void MainWindowTest::focusStartsInText1() {
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QCOMPARE(QApplication::focusWidget(), Box(*window_, box::kHeight));
}

void MainWindowTest::tabWalksTheListedOrder() {
  // As the screen stands: the design data from top to bottom, the size
  // factor, the buttons from top to bottom, the bar calculator, then the
  // result boxes as they are read: the bar calculator's under it, the
  // drawing's from top to bottom (left first where two share a line), the
  // two message lines. The banner Command5 takes no focus.
  const QStringList expected = {box::kHeight,
                                box::kSurcharge,
                                box::kConcreteStrength,
                                box::kYieldStress,
                                box::kAllowablePressure,
                                box::kUnitWeight,
                                box::kFrostDepth,
                                box::kFrictionAngle,
                                box::kBaseFriction,
                                box::kCohesion,
                                box::kSizeFactor,
                                "Command1",
                                "Command3",
                                "Command4",
                                "Command6",
                                box::kDiameterList,
                                box::kRequiredArea,
                                "Command2",
                                box::kBarArrangement,
                                box::kTopLength,
                                box::kBottomLength,
                                box::kWallLabel,
                                box::kStemSteelHalf,
                                box::kFrontUpperSteel,
                                box::kHorizontalBack,
                                box::kHeightLabel,
                                box::kBackfillLabel,
                                box::kHorizontalFront,
                                box::kStemSteel08,
                                box::kFrontLowerSteel,
                                box::kStemSteelBase,
                                box::kHeelSteel,
                                box::kHeelEndSteel,
                                box::kToeLength,
                                box::kHeelLength,
                                box::kFrostDepthLabel,
                                box::kFootingThickness,
                                box::kToeSteel,
                                box::kFootingWidth,
                                box::kToeEndSteel,
                                box::kFootingBarSteel,
                                box::kShearKeyDepth,
                                box::kFootingLabel,
                                box::kShearKeyWidth,
                                box::kShearKeyLabel,
                                box::kMessageLine,
                                box::kShearKeyMessage,
                                box::kHeight};

  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (qsizetype i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, expected);
  // Backtab walks it back.
  QStringList back = {QApplication::focusWidget()->objectName()};
  for (qsizetype i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    back.prepend(QApplication::focusWidget()->objectName());
  }
  QCOMPARE(back, expected);
}

void MainWindowTest::noButtonIsADefaultOrCancelButton_data() {
  QTest::addColumn<QString>("name");
  for (const char* name :
       {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
    QTest::newRow(name) << QString(name);
  }
}

void MainWindowTest::noButtonIsADefaultOrCancelButton() {
  QFETCH(QString, name);
  const QPushButton* button = Button(*window_, qPrintable(name));
  QVERIFY(!button->isDefault());
  QVERIFY(!button->autoDefault());
}

void MainWindowTest::windowIsFramelessAndFixed() {
  QCOMPARE(window_->objectName(), QString("Form_KESTOR"));
  QVERIFY(window_->windowFlags().testFlag(Qt::FramelessWindowHint));
  // 15975 x 9735 twips.
  QCOMPARE(window_->minimumSize(), QSize(1065, 649));
  QCOMPARE(window_->maximumSize(), QSize(1065, 649));
}

void MainWindowTest::controlsSitAtTheirTwipPositions_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("pixels");
  // Twips over 15: Text6 at 0, 8760, 13575 x 315; and so on.
  QTest::newRow(box::kMessageLine) << box::kMessageLine << QRect(0, 584, 905, 21);
  QTest::newRow(box::kSizeFactor) << box::kSizeFactor << QRect(360, 352, 41, 33);
  QTest::newRow(box::kRequiredArea) << box::kRequiredArea << QRect(144, 496, 57, 23);
  QTest::newRow("Command1") << "Command1" << QRect(928, 104, 113, 27);
  QTest::newRow("Command5") << "Command5" << QRect(32, 56, 369, 27);
  QTest::newRow("Command6") << "Command6" << QRect(928, 200, 113, 25);
  QTest::newRow(box::kDiameterList) << box::kDiameterList << QRect(48, 440, 233, 54);
  QTest::newRow("Label17(0)") << "Label17(0)" << QRect(352, 32, 625, 41);
  QTest::newRow("Label1(9)") << "Label1(9)" << QRect(32, 368, 329, 17);
  QTest::newRow("Image3(0)") << "Image3(0)" << QRect(40, 408, 321, 169);
}

void MainWindowTest::controlsSitAtTheirTwipPositions() {
  QFETCH(QString, name);
  QFETCH(QRect, pixels);
  const auto* control = window_->findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->geometry(), pixels);
}

void MainWindowTest::buttonsLieAboveTheLabelsTheyOverlap() {
  // The title banner runs over the right end of Command5; the button wins.
  QCOMPARE(window_->childAt(380, 65), Button(*window_, "Command5"));
  // Result boxes lie over the drawing.
  QCOMPARE(window_->childAt(810, 390), Box(*window_, box::kHeelSteel));
}

void MainWindowTest::accessibleNamesAreGivenInPersian() {
  QList<QWidget*> controls;
  for (QWidget* w : window_->findChildren<QLineEdit*>()) controls << w;
  for (QWidget* w : window_->findChildren<QPushButton*>()) controls << w;
  controls << window_->findChild<QListWidget*>(box::kDiameterList);
  QCOMPARE(controls.size(), 41 + 6 + 1);
  for (const QWidget* control : controls) {
    QVERIFY2(HasArabicLetters(control->accessibleName()), qPrintable(control->objectName()));
  }
}

void MainWindowTest::designButtonWithTheDefaultsFillsTheResultBoxes_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("expected");
  // A 3 m wall with 1.2 m frost depth: the footing comes out 252 cm wide
  // and 42 cm thick; sliding is safe (FSs about 4), so no shear key.
  QTest::newRow("message") << box::kMessageLine << Utf8(wall_text::MsgComplete);
  QTest::newRow("footing width") << box::kFootingWidth << "252cm";
  QTest::newRow("footing thickness") << box::kFootingThickness << "42cm";
  QTest::newRow("heel") << box::kHeelLength << "126cm";
  QTest::newRow("toe") << box::kToeLength << "84cm";
  QTest::newRow("heel steel") << box::kHeelSteel << "3.63  cm2/m";
  QTest::newRow("fixed front-face steel") << box::kFrontUpperSteel << "2.25  cm2/m";
  QTest::newRow("fixed footing steel") << box::kToeEndSteel << "2.5  cm2/m";
  QTest::newRow("backfill height label")
      << box::kHeightLabel << "3m " + Utf8(wall_text::kBackfillHeightWords);
  QTest::newRow("frost depth label")
      << box::kFrostDepthLabel << "1.2m " + Utf8(wall_text::kFrostDepthWords);
  QTest::newRow("no shear key") << box::kShearKeyMessage << "";
  QTest::newRow("no shear key size") << box::kShearKeyDepth << "";
}

void MainWindowTest::designButtonWithTheDefaultsFillsTheResultBoxes() {
  QFETCH(QString, box);
  QFETCH(QString, expected);
  Click(*window_, "Command1");
  QCOMPARE(BoxText(*window_, qPrintable(box)), expected);
}

void MainWindowTest::barButtonWritesTheChosenDiametersSpacing_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("arrangement");
  QTest::addColumn<QString>("topLength");
  QTest::addColumn<QString>("bottomLength");
  QTest::addColumn<QString>("fromArea");  // the area's own spacing, when 45 cm governs
  // 5 cm2/m with fy 4000 and fc 210. Up to 12 mm the minimum length
  // 0.00798 fy = 31.92 cm governs; at 20 mm the formula gives 72.8 cm.
  // The area alone spaces 20 mm bars 62.8 cm apart and 40 mm bars 251.2 cm:
  // the largest spacing, 45 cm, governs both.
  const QString unit = Utf8(wall_text::kLengthUnit);
  const QString top = Utf8(wall_text::kTopLengthWords);
  const QString bottom = Utf8(wall_text::kBottomLengthWords);
  QTest::newRow("8 mm") << 0 << "T8 @10cm  C/C"
                        << "31.92" + unit + top << "22.8" + unit + bottom << QString();
  QTest::newRow("10 mm, 15.7 cm floored")
      << 1 << "T10 @15cm  C/C"
      << "31.92" + unit + top << "22.8" + unit + bottom << QString();
  QTest::newRow("20 mm") << 6 << "T20 @45cm  C/C"
                         << "72.8" + unit + top << "52" + unit + bottom << "62";
  QTest::newRow("40 mm, last item") << 15 << "T40 @45cm  C/C" << QString() << QString() << "251";
}

void MainWindowTest::barButtonWritesTheChosenDiametersSpacing() {
  QFETCH(int, index);
  QFETCH(QString, arrangement);
  QFETCH(QString, topLength);
  QFETCH(QString, bottomLength);
  QFETCH(QString, fromArea);
  ChooseDiameter(*window_, index);
  Click(*window_, "Command2");
  QCOMPARE(BoxText(*window_, box::kBarArrangement), arrangement);
  if (!topLength.isNull()) {
    QCOMPARE(BoxText(*window_, box::kTopLength), topLength);
    QCOMPARE(BoxText(*window_, box::kBottomLength), bottomLength);
  }
  // The tooltip and the copied summary say that 45 cm governs and what the
  // area alone would allow; without the cap they say nothing of it.
  const QString tip = Box(*window_, box::kBarArrangement)->toolTip();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QApplication::clipboard()->clear();
  Button(*window_, "Command1")->setFocus();
  QTest::keyClick(Button(*window_, "Command1"), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  const auto line = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
    return l.startsWith("قطر و فاصله میلگرد\t");
  });
  QVERIFY(line != lines.end());
  // Blanks collapse in the summary: "T20 @45cm C/C".
  QVERIFY2(line->startsWith("قطر و فاصله میلگرد\t" + arrangement.simplified()), qPrintable(*line));
  if (fromArea.isEmpty()) {
    QVERIFY2(!tip.contains("ACI"), qPrintable(tip));
    QCOMPARE(*line, "قطر و فاصله میلگرد\t" + arrangement.simplified());
  } else {
    for (const QString& text : {tip, *line}) {
      QVERIFY2(text.contains(" 45 ") && text.contains(" " + fromArea + " ") &&
                   text.contains("7.7.2.3") && text.contains("11.7.2.1"),
               qPrintable(text));
    }
  }
  // A later text of the box takes the note away.
  Box(*window_, box::kBarArrangement)->setText("T8 @10cm  C/C");
  QVERIFY(!Box(*window_, box::kBarArrangement)->toolTip().contains("ACI"));
}

void MainWindowTest::bannerButtonChangesNothing() {
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  const QString before = AllBoxTexts(*window_);
  Click(*window_, "Command5");
  QCOMPARE(AllBoxTexts(*window_), before);
  QVERIFY(window_->findChild<QListWidget*>(box::kDiameterList)->selectedItems().isEmpty());
  QVERIFY(window_->isVisible());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
