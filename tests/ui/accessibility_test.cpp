// What a screen reader is told about the main window, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string_view>

#include "design/box_names.h"
#include "design/messages.h"
#include "design/persian_spelling.h"
#include "tests/ui/window_driver.h"
#include "ui/details_window/details_window.h"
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
  void theBannerPromisesNoAction();
  void theDrawingsMarksAreNotRead();
  void diametersAreReadWithTheirUnit_data();
  void diametersAreReadWithTheirUnit();
  void theDetailsWindowIsAWindow();
  void optionListsAndScrollBarsAreNamed();
  void theVerdictIsSpokenWhereTheFocusIs_data();
  void theVerdictIsSpokenWhereTheFocusIs();

 private:
  std::unique_ptr<MainWindow> window_;
};

void AccessibilityTest::mainWindowIsAWindowWithItsTitle() {
  window_->show();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
  QVERIFY(window);
  QCOMPARE(window->role(), QAccessible::Window);
  QCOMPARE(window->text(QAccessible::Name), Utf8(PersianText(kMainWindow.title)));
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
      {box::kSurcharge, "Label3(0)", wall_text::kSurchargeName, "t/m²"},
      {box::kConcreteStrength, "Label1(8)", wall_text::kConcreteStrengthName, "kg/cm²"},
      {box::kYieldStress, "Label2", wall_text::kYieldStressName, "kg/cm²"},
      {box::kAllowablePressure, "Label3(2)", wall_text::kAllowablePressureName, "kg/cm²"},
      {box::kUnitWeight, "Label1(2)", wall_text::kUnitWeightName, "t/m³"},
      {box::kFrostDepth, "Label1(3)", wall_text::kFrostDepthName, "m"},
      {box::kFrictionAngle, "Label1(4)", wall_text::kFrictionAngleName, "درجه"},
      {box::kBaseFriction, "Label1(5)", wall_text::kBaseFrictionName, ""},
      {box::kCohesion, "Label1(10)", wall_text::kCohesionName, "kg/cm²"},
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
  QTest::newRow("Command1") << "Command1" << int(QAccessible::Button) << "طراحی دیوار حایل";
  QTest::newRow("Command2") << "Command2" << int(QAccessible::Button) << "محاسبه میلگرد";
  QTest::newRow(box::kDiameterList) << box::kDiameterList << int(QAccessible::List) << "قطر میلگرد";
  QTest::newRow(box::kRequiredArea)
      << box::kRequiredArea << int(QAccessible::EditableText) << "سطح مقطع میلگرد لازم As (cm²/m)";
  // The banner is read as the label it is; the frames around inputs as the
  // groups they draw.
  QTest::newRow("Command5") << "Command5" << int(QAccessible::StaticText)
                            << "لطفا اطلاعات طراحی را وارد کنید";
  QTest::newRow("design data frame")
      << "Image2" << int(QAccessible::Grouping) << QStringLiteral("داده‌های طراحی");
  QTest::newRow("size factor frame")
      << "Image4" << int(QAccessible::Grouping) << QStringLiteral("ضریب افزایش ضخامت و طول پایه");
  QTest::newRow("bar calculator frame")
      << "Image3(0)" << int(QAccessible::Grouping) << QStringLiteral("محاسبه قطر و فاصله میلگرد");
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

void AccessibilityTest::theBannerPromisesNoAction() {
  QWidget* banner = window_->findChild<QWidget*>("Command5");
  QVERIFY(banner->toolTip().isEmpty());
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(banner);
  QVERIFY(!read->state().focusable);
  QVERIFY(!read->actionInterface() || read->actionInterface()->actionNames().isEmpty());
}

void AccessibilityTest::theDrawingsMarksAreNotRead() {
  window_->show();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
  QStringList names;
  QStringList objects;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    QVERIFY(child);
    QCOMPARE(window->indexOfChild(child), i);
    names << child->text(QAccessible::Name);
    objects << child->object()->objectName();
  }
  for (const char* mark : {"30", "q", "Ld"}) QVERIFY2(!names.contains(mark), mark);
  for (const char* label : {"Label4(0)", "Label4(2)", "Label4(3)", "Label4(4)"})
    QVERIFY2(!objects.contains(label), label);
  // The labels of the inputs are read.
  QVERIFY(objects.contains("Label1(0)"));
  QVERIFY(objects.contains(box::kHeight));
}

void AccessibilityTest::diametersAreReadWithTheirUnit_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("words");
  QTest::newRow("first") << 0 << "Ø 8 mm";
  QTest::newRow("25 mm") << 8 << "Ø 25 mm";
  QTest::newRow("last") << 15 << "Ø 40 mm";
}

void AccessibilityTest::diametersAreReadWithTheirUnit() {
  QFETCH(int, row);
  QFETCH(QString, words);
  window_->show();
  QAccessibleInterface* list =
      QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>(box::kDiameterList));
  QVERIFY(list->tableInterface());
  QAccessibleInterface* cell = list->tableInterface()->cellAt(row, 0);
  QVERIFY(cell);
  QCOMPARE(cell->text(QAccessible::Name), words);
}

void AccessibilityTest::theDetailsWindowIsAWindow() {
  window_->show();
  Click(*window_, "Command6");
  QAccessibleInterface* details = QAccessible::queryAccessibleInterface(window_->Details());
  QCOMPARE(details->role(), QAccessible::Window);
  QCOMPARE(details->text(QAccessible::Name), window_->Details()->windowTitle().remove("[*]"));
}

void AccessibilityTest::optionListsAndScrollBarsAreNamed() {
  window_->show();
  Click(*window_, "Command6");
  DetailsWindow& details = *window_->Details();
  auto* pages = details.findChild<QTabWidget*>();
  // Every page made, the check's among them.
  for (int page = 0; page < pages->count(); ++page) pages->setCurrentIndex(page);
  const QList<QComboBox*> lists = details.findChildren<QComboBox*>();
  // The check's options (four, and the site's four) and the zones.
  QCOMPARE(lists.size(), 9);
  for (QComboBox* list : lists) {
    QString label;
    for (const QLabel* candidate : details.findChildren<QLabel*>()) {
      if (candidate->buddy() == list) label = candidate->text();
    }
    QVERIFY2(!label.isEmpty(), qPrintable(list->objectName()));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(read->role(), QAccessible::ComboBox);
    QCOMPARE(read->text(QAccessible::Name), label);
    QCOMPARE(read->text(QAccessible::Value), list->currentText());
    // The popup's items are still reached through it.
    QCOMPARE(read->childCount(), 1);
    QCOMPARE(read->child(0)->object(), list->view());
  }
  QList<QScrollBar*> bars = details.findChildren<QScrollBar*>();
  bars += window_->findChildren<QScrollBar*>();
  QVERIFY(bars.size() > 10);
  for (QScrollBar* bar : bars) {
    QVERIFY2(!QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name).isEmpty(),
             qPrintable(bar->parentWidget()->parentWidget()->objectName()));
  }
}

void AccessibilityTest::theVerdictIsSpokenWhereTheFocusIs_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("verdict");
  QTest::newRow("design from a datum, Return")
      << box::kHeight << int(Qt::Key_Return) << Utf8(wall_text::MsgComplete).simplified();
  QTest::newRow("design from its button, Space")
      << "Command1" << int(Qt::Key_Space) << Utf8(wall_text::MsgComplete).simplified();
  // 5 cm2/m of 8 mm bars: 10 cm apart; the development lengths as the
  // bar calculator's own test works them out (31.92 and 22.8 cm).
  QTest::newRow("bars from the area, Enter")
      << box::kRequiredArea << int(Qt::Key_Enter) << "T8 @10cm C/C";
}

void AccessibilityTest::theVerdictIsSpokenWhereTheFocusIs() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(QString, verdict);
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  window_->findChild<QListWidget*>(box::kDiameterList)->setCurrentRow(0);
  auto* focused = window_->findChild<QWidget*>(focus);
  focused->setFocus(Qt::TabFocusReason);
  // The events themselves reach only a bridge a screen reader listens to
  // (QAccessible::isActive), never this test: a notification of the window
  // that shows, named by the verdict, is what Orca speaks as it appears.
  QTest::keyClick(focused, Qt::Key(key));
  QCOMPARE(QApplication::focusWidget(), focused);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window_.get());
  QAccessibleInterface* notice = nullptr;
  for (int i = 0; i < read->childCount(); ++i) {
    if (read->child(i)->role() == QAccessible::Notification) notice = read->child(i);
  }
  QVERIFY(notice);
  QVERIFY(!notice->state().invisible);
  QCOMPARE(notice->text(QAccessible::Name).left(verdict.size()), verdict);
  // Shown afresh at the next run, the same verdict again.
  auto* widget = static_cast<QWidget*>(notice->object());
  bool hidden = false;
  struct HideSeen : QObject {
    bool* seen;
    explicit HideSeen(bool* s) : seen(s) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Hide) *seen = true;
      return false;
    }
  } watch(&hidden);
  widget->installEventFilter(&watch);
  QTest::keyClick(focused, Qt::Key(key));
  QVERIFY(hidden);
  QVERIFY(widget->isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
