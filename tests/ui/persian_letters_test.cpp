// Every text either window shows, tells a screen reader or puts in a tooltip
// is in Persian letters: no Arabic yeh (U+064A) or kaf (U+0643), in the main
// window after runs that end each way, in every page of the details window
// and in the designer window.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "design/box_names.h"
#include "tests/ui/window_driver.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

const QChar kArabicYeh(0x064A);
const QChar kArabicKaf(0x0643);

// Where a text with an Arabic letter was found, one line each.
class Findings {
 public:
  void Check(const QObject& where, const QString& what, const QString& text) {
    if (!text.contains(kArabicYeh) && !text.contains(kArabicKaf)) return;
    found_ += where.metaObject()->className() + QStringLiteral(" '") + where.objectName() + "' " +
              what + ": " + text + "\n";
  }
  const QString& Found() const { return found_; }

 private:
  QString found_;
};

// The texts of one item view: its cells and headers, as shown, tipped and
// read out.
void CheckModel(const QAbstractItemView& view, Findings& findings) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  const int roles[] = {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole,
                       Qt::AccessibleDescriptionRole};
  for (const int role : roles) {
    for (int column = 0; column < model->columnCount(); ++column) {
      findings.Check(view, "header", model->headerData(column, Qt::Horizontal, role).toString());
    }
    for (int row = 0; row < model->rowCount(); ++row) {
      findings.Check(view, "header", model->headerData(row, Qt::Vertical, role).toString());
      for (int column = 0; column < model->columnCount(); ++column) {
        findings.Check(view, "cell", model->index(row, column).data(role).toString());
      }
    }
  }
}

void CheckWidget(QWidget& widget, Findings& findings) {
  findings.Check(widget, "title", widget.windowTitle());
  findings.Check(widget, "accessible name", widget.accessibleName());
  findings.Check(widget, "accessible description", widget.accessibleDescription());
  findings.Check(widget, "status tip", widget.statusTip());
  findings.Check(widget, "what's this", widget.whatsThis());
  // Some tooltips are made when they are asked for.
  QHelpEvent help(QEvent::ToolTip, widget.rect().center(),
                  widget.mapToGlobal(widget.rect().center()));
  QApplication::sendEvent(&widget, &help);
  findings.Check(widget, "tooltip", widget.toolTip());
  if (auto* label = qobject_cast<QLabel*>(&widget)) findings.Check(widget, "text", label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    findings.Check(widget, "text", button->text());
  }
  if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
    findings.Check(widget, "text", box->text());
    findings.Check(widget, "placeholder", box->placeholderText());
  }
  if (auto* group = qobject_cast<QGroupBox*>(&widget))
    findings.Check(widget, "title", group->title());
  if (auto* edit = qobject_cast<QTextEdit*>(&widget))
    findings.Check(widget, "text", edit->toPlainText());
  if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
    findings.Check(widget, "text", edit->toPlainText());
  }
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    for (int i = 0; i < combo->count(); ++i) findings.Check(widget, "item", combo->itemText(i));
  }
  if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      findings.Check(widget, "tab", tabs->tabText(i));
      findings.Check(widget, "tab tooltip", tabs->tabToolTip(i));
    }
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) CheckModel(*view, findings);
  for (const QAction* action : widget.actions()) {
    findings.Check(*action, "action", action->text());
    findings.Check(*action, "action tooltip", action->toolTip());
  }
}

// A window and every widget in it, each page of its tab widgets shown in
// turn (a page may fill itself when first shown).
QString ArabicLettersIn(QWidget& window) {
  Findings findings;
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QApplication::processEvents();
    }
  }
  CheckWidget(window, findings);
  for (QWidget* widget : window.findChildren<QWidget*>()) CheckWidget(*widget, findings);
  return findings.Found();
}

}  // namespace

class PersianLettersTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }

  void mainAndDetailsWindows_data();
  void mainAndDetailsWindows();
  void designerWindow();

 private:
  std::unique_ptr<MainWindow> window_;
};

void PersianLettersTest::init() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// Inputs that end the run each way the message lines tell.
void PersianLettersTest::mainAndDetailsWindows_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::newRow("complete") << QString() << QString();
  QTest::newRow("shear key") << box::kBaseFriction << "0.2";
  QTest::newRow("size factor") << box::kSizeFactor << "6";
  QTest::newRow("stability") << box::kAllowablePressure << "0.3";
  QTest::newRow("not a number") << box::kHeight << "x";
}

void PersianLettersTest::mainAndDetailsWindows() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  if (!box.isEmpty()) Box(*window_, box.toUtf8().constData())->setText(text);
  Click(*window_, "Command1");
  QVERIFY(!BoxText(*window_, box::kMessageLine).isEmpty());
  QString found = ArabicLettersIn(*window_);
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  QVERIFY(details && QTest::qWaitForWindowExposed(details));
  found += ArabicLettersIn(*details);
  QVERIFY2(found.isEmpty(), qPrintable(found));
}

void PersianLettersTest::designerWindow() {
  QString found = QStringLiteral("the designer window did not open");
  QTimer::singleShot(0, window_.get(), [&found] {
    auto* designer = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!designer) return;
    found = ArabicLettersIn(*designer);
    designer->close();
  });
  Click(*window_, "Command3");  // returns when the designer window is closed
  QVERIFY2(found.isEmpty(), qPrintable(found));
}

QTEST_MAIN(PersianLettersTest)
#include "persian_letters_test.moc"
