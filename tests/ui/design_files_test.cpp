// Design files in the window: what opening and saving do to the boxes, the
// files that must change nothing, the shortcuts and Qt's own dialogs, the
// summary that Ctrl+C copies. Runs with a point as decimal separator.

#include "ui/main_window/design_files.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/design_file_at_start.h"
#include "design/box_names.h"
#include "design/messages.h"
#include "tests/design_file_samples.h"
#include "tests/ui/window_driver.h"
#include "ui/designer_window/designer_window.h"
#include "ui/desktop/qt_persian_translation.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;
using design_file_samples::Defaults;
using design_file_samples::DefaultsWith;

namespace {

int SelectedRow(const QWidget& window) {
  const auto selected = window.findChild<QListWidget*>(box::kDiameterList)->selectedItems();
  return selected.isEmpty()
             ? -1
             : window.findChild<QListWidget*>(box::kDiameterList)->row(selected.first());
}

// Every text of the window, its chosen diameter, the project fields and
// the check's data.
QString Screen(MainWindow& window) {
  QString screen = AllBoxTexts(window) + "\nList1=" + QString::number(SelectedRow(window));
  const DesignExtras& extras = window.Files().Extras();
  for (std::size_t i = 0; i < kProjectFields.size(); ++i)
    screen += QString("\n") + kProjectFields[i].key + "=" + extras.Project()[i];
  for (std::size_t i = 0; i < kCheckData.size(); ++i)
    screen += QString("\n") + kCheckData[i].key + "=" + extras.Check()[i];
  return screen;
}

// A project and a check of the window's own.
void TypeExtras(MainWindow& window) {
  DesignExtras& extras = window.Files().Extras();
  extras.SetProjectField(0, "جاده کمربندی");
  extras.SetProjectField(4, "B");
  extras.SetCheckDatum(CheckDatumIndex("stem_base_cm"), "45");
  extras.SetCheckDatum(CheckDatumIndex("beta"), "12.5");
  extras.SetCheckDatum(CheckDatumIndex("passive"), "counted");
}

bool HasArabicLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
}

}  // namespace

class DesignFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // First: it compares the windows before and after Qt's translation.
  void translationLeavesTheFixedWindowsAsTheyWere();

  void init();
  void cleanup() { window_.reset(); }

  void freshWindowSavesTheDefaultsFile();
  void aSavedFileOpensAsItWasSaved();
  void aFirstVersionFileEmptiesTheProjectAndTheCheck();
  void openingDesignsAfreshAndEmptiesEveryResult();
  void aBrokenFileChangesNothing_data();
  void aBrokenFileChangesNothing();
  void aSaveThatFailsKeepsTheFileName();
  void aFileNamedAtStartOpensBeforeTheWindowShows();
  void shortcutsOpenQtsOwnPersianDialog();
  void copyWithNothingSelectedCopiesTheSummary();
  void copyWithASelectionCopiesTheSelection();

 private:
  QString Write(const QString& name, const QByteArray& bytes) const;

  std::unique_ptr<MainWindow> window_;
  QTemporaryDir folder_;
};

void DesignFilesTest::translationLeavesTheFixedWindowsAsTheyWere() {
  const auto pictures = [] {
    MainWindow main;
    DesignerWindow designer(&main);
    return std::make_pair(main.grab().toImage(), designer.grab().toImage());
  };
  const auto before = pictures();
  QVERIFY(LoadQtPersianTranslation());
  QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
  const auto after = pictures();
  QVERIFY(before.first == after.first);
  QVERIFY(before.second == after.second);
}

void DesignFilesTest::init() { window_ = std::make_unique<MainWindow>(); }

QString DesignFilesTest::Write(const QString& name, const QByteArray& bytes) const {
  const QString path = folder_.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
  return path;
}

void DesignFilesTest::freshWindowSavesTheDefaultsFile() {
  const QString path = folder_.filePath("fresh.rwall");
  QCOMPARE(window_->Files().SaveTo(path), QString());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), Defaults());
}

void DesignFilesTest::aSavedFileOpensAsItWasSaved() {
  QSignalSpy renamed(&window_->Files(), &DesignFiles::FilePathChanged);
  // Texts as typed, numbers or not; a diameter of 12 mm.
  Box(*window_, box::kHeight)->setText(" 3.5 ");
  Box(*window_, box::kUnitWeight)->setText("1,7");
  Box(*window_, box::kSurcharge)->setText("");
  Box(*window_, box::kRequiredArea)->setText("۵٫۲");
  ChooseDiameter(*window_, 2);
  TypeExtras(*window_);
  const QString typed = Screen(*window_);
  const QString path = folder_.filePath("typed.rwall");
  QCOMPARE(window_->Files().SaveTo(path), QString());
  QCOMPARE(window_->Files().FileName(), QString("typed.rwall"));
  QCOMPARE(renamed.count(), 1);

  window_ = std::make_unique<MainWindow>();
  ChooseDiameter(*window_, 9);
  QCOMPARE(window_->Files().OpenFrom(path), QString());
  QCOMPARE(window_->Files().FilePath(), path);
  for (const char* input : {box::kHeight, box::kUnitWeight, box::kSurcharge, box::kRequiredArea,
                            box::kConcreteStrength}) {
    QCOMPARE(BoxText(*window_, input),
             typed.section(QString("\n") + input + "=", 1).section('\n', 0, 0));
  }
  QCOMPARE(SelectedRow(*window_), 2);
  QCOMPARE(Screen(*window_).section("\nList1=", 1), typed.section("\nList1=", 1));
  QCOMPARE(window_->Files().Extras().Check()[CheckDatumIndex("passive")], QString("counted"));
}

void DesignFilesTest::aFirstVersionFileEmptiesTheProjectAndTheCheck() {
  TypeExtras(*window_);
  QSignalSpy checkChanged(&window_->Files().Extras(), &DesignExtras::CheckChanged);
  const QString path =
      Write("first.rwall", design_file_samples::FirstVersionWith("\"H\": \"3\"", "\"H\": \"4\""));
  QCOMPARE(window_->Files().OpenFrom(path), QString());
  QCOMPARE(BoxText(*window_, box::kHeight), QString("4"));
  for (const QString& text : window_->Files().Extras().Project()) QCOMPARE(text, QString());
  for (const QString& text : window_->Files().Extras().Check()) QCOMPARE(text, QString());
  QCOMPARE(checkChanged.count(), 1);
  // Saved again, it is the second version's file.
  const QString again = folder_.filePath("again.rwall");
  QCOMPARE(window_->Files().SaveTo(again), QString());
  QFile file(again);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), DefaultsWith("\"H\": \"3\"", "\"H\": \"4\""));
}

void DesignFilesTest::openingDesignsAfreshAndEmptiesEveryResult() {
  // Results of other data on the screen, a diameter, a bar calculation.
  for (const char* result : box::kDesignResults) Box(*window_, result)->setText("earlier");
  for (const char* result : box::kBarResults) Box(*window_, result)->setText("earlier");
  Box(*window_, box::kHeight)->setText("9");

  QCOMPARE(window_->Files().OpenFrom(Write("twenty.rwall", DefaultsWith("null", "20"))), QString());
  QCOMPARE(BoxText(*window_, box::kHeight), QString("3"));
  QCOMPARE(SelectedRow(*window_), 6);
  // The design ran on the file's data: the figures of the defaults.
  QCOMPARE(BoxText(*window_, box::kMessageLine), Utf8(wall_text::MsgComplete));
  QCOMPARE(BoxText(*window_, box::kFootingWidth), QString("252cm"));
  QCOMPARE(BoxText(*window_, box::kHeelSteel), QString("3.63  cm2/m"));
  // What it did not write is empty, never an earlier text.
  for (const char* result : box::kDesignResults)
    QVERIFY2(BoxText(*window_, result) != "earlier", result);
  for (const char* result : box::kBarResults) QCOMPARE(BoxText(*window_, result), QString());
  QCOMPARE(BoxText(*window_, box::kShearKeyMessage), QString());
}

void DesignFilesTest::aBrokenFileChangesNothing_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("named");
  for (const auto& broken : design_file_samples::BrokenFiles()) {
    QTest::newRow(broken.name) << Write(QString(broken.name).replace(' ', '_') + ".rwall",
                                        broken.bytes)
                               << QString::fromUtf8(broken.named);
  }
  QTest::newRow("no such file") << folder_.filePath("none.rwall") << "چنین فایلی نیست";
  QTest::newRow("a folder") << folder_.path() << "یک پوشه است";
}

void DesignFilesTest::aBrokenFileChangesNothing() {
  QFETCH(QString, path);
  QFETCH(QString, named);
  // A window with a file open, a diameter chosen, typed data and results.
  const QString good = Write("good.rwall", Defaults());
  QCOMPARE(window_->Files().OpenFrom(good), QString());
  ChooseDiameter(*window_, 4);
  Box(*window_, box::kHeight)->setText("4");
  Box(*window_, box::kTopLength)->setText("typed");
  TypeExtras(*window_);
  const QString before = Screen(*window_);

  const QString notice = window_->Files().OpenFrom(path);
  QVERIFY2(notice.contains(named), qPrintable(notice));
  QVERIFY2(notice.contains(QFileInfo(path).fileName()), qPrintable(notice));
  QCOMPARE(Screen(*window_), before);
  QCOMPARE(window_->Files().FilePath(), good);
}

void DesignFilesTest::aSaveThatFailsKeepsTheFileName() {
  const QString good = Write("kept.rwall", Defaults());
  QCOMPARE(window_->Files().OpenFrom(good), QString());
  Write("plan", "a file where a folder should be");
  const QString notice = window_->Files().SaveTo(folder_.filePath("plan/wall.rwall"));
  QVERIFY2(notice.contains("ذخیره نشد"), qPrintable(notice));
  QCOMPARE(window_->Files().FilePath(), good);
}

void DesignFilesTest::aFileNamedAtStartOpensBeforeTheWindowShows() {
  OpenDesignFileAtStart(*window_,
                        Write("start.rwall", DefaultsWith("\"H\": \"3\"", "\"H\": \"4.5\"")));
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  // Typing replaces the file's height, as it would the default.
  QCOMPARE(Box(*window_, box::kHeight)->selectedText(), QString("4.5"));
  QCOMPARE(BoxText(*window_, box::kMessageLine), Utf8(wall_text::MsgComplete));

  // A file that does not open: its notice waits for the window and stands
  // over it.
  window_ = std::make_unique<MainWindow>();
  OpenDesignFileAtStart(*window_, folder_.filePath("missing.rwall"));
  QVERIFY(window_->findChildren<QMessageBox*>().isEmpty());
  window_->ShowCentred();
  QTRY_COMPARE(window_->findChildren<QMessageBox*>().size(), 1);
  const QMessageBox* notice = window_->findChildren<QMessageBox*>().first();
  QVERIFY2(notice->text().contains(u"«\u2068missing.rwall\u2069» باز نشد"),
           qPrintable(notice->text()));
  QCOMPARE(notice->layoutDirection(), Qt::RightToLeft);
  QTRY_VERIFY(notice->isVisible());
}

void DesignFilesTest::shortcutsOpenQtsOwnPersianDialog() {
  QStringList keys;
  for (const QShortcut* shortcut : window_->findChildren<QShortcut*>())
    keys << shortcut->key().toString(QKeySequence::PortableText);
  keys.sort();
  QCOMPARE(keys, QStringList({"Alt+Down", "Alt+Left", "Alt+Right", "Alt+Up", "Ctrl+E", "Ctrl+O",
                              "Ctrl+P", "Ctrl+S", "Ctrl+Shift+S", "F1", "F6"}));

  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    seen = true;
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
    QStringList captions;
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
      captions << button->text();
    QVERIFY2(HasArabicLetters(captions.join(' ')), qPrintable(captions.join(", ")));
    dialog->reject();
  });
  // From a box with the focus, as the user would.
  QTest::keyClick(Box(*window_, box::kHeight), Qt::Key_O, Qt::ControlModifier);
  QVERIFY(seen);
  // The window itself stays left to right.
  QCOMPARE(window_->layoutDirection(), Qt::LeftToRight);
  QCOMPARE(Box(*window_, box::kHeight)->layoutDirection(), Qt::LeftToRight);
}

void DesignFilesTest::copyWithNothingSelectedCopiesTheSummary() {
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  Click(*window_, "Command1");
  QLineEdit* height = Box(*window_, box::kHeight);
  height->setFocus();
  height->deselect();
  QApplication::clipboard()->clear();
  QTest::keyClick(height, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  QCOMPARE(lines.first(), Utf8(wall_text::kHeightName) + " (m)\t3");
  QVERIFY(lines.contains(Utf8(wall_text::kUnitWeightName) + " (t/m3)\t1.7"));
  QVERIFY(lines.contains("قطر میلگرد (mm)\t"));
  QVERIFY(lines.contains("نتیجه طراحی\t" + Utf8(wall_text::MsgComplete).simplified()));
  QVERIFY(lines.contains("عرض پایه B\t252cm"));
  QVERIFY(lines.contains("میلگرد پاشنه\t3.63 cm2/m"));
  // Empty results have no line: no shear key, no bar calculation.
  QVERIFY(!QApplication::clipboard()->text().contains("زبانه برشی"));
  QVERIFY(!QApplication::clipboard()->text().contains("قطر و فاصله"));

  // A run that stops leaves earlier results on the screen, dimmed: the
  // summary has its verdict and none of them.
  const QString complete = QApplication::clipboard()->text();
  Box(*window_, box::kSizeFactor)->setText("6");
  Click(*window_, "Command1");
  height->setFocus();
  height->deselect();
  QTest::keyClick(height, Qt::Key_C, Qt::ControlModifier);
  const QStringList stopped = QApplication::clipboard()->text().split('\n');
  QVERIFY(stopped.contains("نتیجه طراحی\t" + Utf8(wall_text::MsgSizeFactor).simplified()));
  QVERIFY(!QApplication::clipboard()->text().contains("عرض پایه B"));
  QVERIFY(!QApplication::clipboard()->text().contains("میلگرد پاشنه"));
  Box(*window_, box::kSizeFactor)->setText("1");
  Click(*window_, "Command1");

  // With a button focused the key comes to the window: after the complete
  // run again, the first summary.
  QApplication::clipboard()->clear();
  Button(*window_, "Command1")->setFocus();
  QTest::keyClick(Button(*window_, "Command1"), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), complete);
}

void DesignFilesTest::copyWithASelectionCopiesTheSelection() {
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QLineEdit* weight = Box(*window_, box::kUnitWeight);
  weight->setFocus();
  weight->selectAll();
  QTest::keyClick(weight, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QString("1.7"));
}

QTEST_MAIN(DesignFilesTest)
#include "design_files_test.moc"
