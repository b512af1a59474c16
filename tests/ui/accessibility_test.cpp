// What a screen reader is told about the main window, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <string_view>

#include "design/box_names.h"
#include "design/messages.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_layout.h"

using namespace window_driver;

namespace {

// Blanks collapsed to one, none at the ends: the words of a caption.
QString Words(const QString& caption) {
  return caption.simplified().replace(QRegularExpression(" ?\\( ?"), " (").trimmed();
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { window_ = std::make_unique<MainWindow>(); }
  void cleanup() { window_.reset(); }

  void mainWindowIsAWindowWithItsTitle();
  void inputsAreNamedByTheirLabelsWordsAndTheirUnit_data();
  void inputsAreNamedByTheirLabelsWordsAndTheirUnit();
  void buttonsAndTheListHaveTheirRoles_data();
  void buttonsAndTheListHaveTheirRoles();

 private:
  std::unique_ptr<MainWindow> window_;
};

void AccessibilityTest::mainWindowIsAWindowWithItsTitle() {
  window_->show();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
  QVERIFY(window);
  QCOMPARE(window->role(), QAccessible::Window);
  QCOMPARE(window->text(QAccessible::Name), Utf8(kMainWindow.title));
  // Its controls are its children in the tree: the height box among them.
  bool found = false;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child && child->object() == Box(*window_, box::kHeight)) {
      found = true;
      QCOMPARE(child->role(), QAccessible::EditableText);
      QCOMPARE(child->parent()->object(), window_.get());
    }
  }
  QVERIFY(found);
}

void AccessibilityTest::inputsAreNamedByTheirLabelsWordsAndTheirUnit_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("words");  // as the notices name the input
  QTest::addColumn<QString>("unit");
  const struct {
    const char* box;
    const char* label;
    std::string_view words;
    const char* unit;
  } rows[] = {
      {box::kHeight, "Label1(0)", wall_text::kHeightName, "m"},
      {box::kSurcharge, "Label3(0)", wall_text::kSurchargeName, "t/m2"},
      {box::kConcreteStrength, "Label1(8)", wall_text::kConcreteStrengthName, "kg/cm2"},
      {box::kYieldStress, "Label2", wall_text::kYieldStressName, "kg/cm2"},
      {box::kAllowablePressure, "Label3(2)", wall_text::kAllowablePressureName, "kg/cm2"},
      {box::kUnitWeight, "Label1(2)", wall_text::kUnitWeightName, "t/m3"},
      {box::kFrostDepth, "Label1(3)", wall_text::kFrostDepthName, "m"},
      {box::kFrictionAngle, "Label1(4)", wall_text::kFrictionAngleName, "درجه"},
      {box::kBaseFriction, "Label1(5)", wall_text::kBaseFrictionName, ""},
      {box::kCohesion, "Label1(10)", wall_text::kCohesionName, "kg/cm2"},
      {box::kSizeFactor, "Label1(6)", wall_text::kSizeFactorName, ""},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.box) << row.box << row.label << Utf8(row.words) << QString(row.unit);
  }
}

void AccessibilityTest::inputsAreNamedByTheirLabelsWordsAndTheirUnit() {
  QFETCH(QString, box);
  QFETCH(QString, label);
  QFETCH(QString, words);
  QFETCH(QString, unit);
  QAccessibleInterface* input =
      QAccessible::queryAccessibleInterface(Box(*window_, qPrintable(box)));
  QVERIFY(input);
  QCOMPARE(input->role(), QAccessible::EditableText);
  const QString expected = unit.isEmpty() ? words : words + " (" + unit + ")";
  QCOMPARE(input->text(QAccessible::Name), expected);
  // The notices' name of the input is its label's words, without the unit.
  const auto* caption = window_->findChild<QLabel*>(label);
  QVERIFY(caption);
  QVERIFY2(Words(caption->text()).contains(Words(words)), qPrintable(words));
  QVERIFY(!words.contains(" (" + unit + ")") || unit.isEmpty());
}

void AccessibilityTest::buttonsAndTheListHaveTheirRoles_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::newRow("Command1") << "Command1" << int(QAccessible::Button) << "طراحي ديوار حايل";
  QTest::newRow("Command2") << "Command2" << int(QAccessible::Button) << "محاسبه ميلگرد";
  QTest::newRow(box::kDiameterList) << box::kDiameterList << int(QAccessible::List) << "قطر ميلگرد";
  QTest::newRow(box::kRequiredArea)
      << box::kRequiredArea << int(QAccessible::EditableText) << "سطح مقطع ميلگرد لازم As (cm2/m)";
}

void AccessibilityTest::buttonsAndTheListHaveTheirRoles() {
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  QAccessibleInterface* widget =
      QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>(control));
  QVERIFY(widget);
  QCOMPARE(int(widget->role()), role);
  QCOMPARE(widget->text(QAccessible::Name), name);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
