// Unsaved work is never lost silently: the design counts as changed while
// the bytes a save would write differ from those last read or written; a
// changed design is asked about before a file opens (Ctrl+O, a file handed
// over), before the exit button ends the program and before the window
// closes; and the recovery file keeps it through a crash. Runs with a point
// as decimal separator.

#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/handed_files.h"
#include "design/box_names.h"
#include "design_file/design_file_format.h"
#include "design_file/design_file_io.h"
#include "single_instance/instance_server.h"
#include "tests/ui/window_driver.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/recovery_file.h"

using namespace window_driver;

namespace {

enum class Trigger { Open, Handed, Exit, Close };
enum class Answer { None, Save, Discard, Cancel };

// What the dialogs that came up were asked and answered.
struct Dialogs {
  bool asked = false;       // the question about unsaved work
  QString question;         // its text
  bool fileDialog = false;  // a file dialog after it (Ctrl+O, Save as)
};

// Answers the question, when it comes, with `answer`; a file dialog that
// comes after it (or instead of it) is cancelled.
void AnswerDialogs(Dialogs& seen, Answer answer) {
  QTimer::singleShot(0, [&seen, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      seen.fileDialog = true;
      return files->reject();
    }
    auto* question = qobject_cast<QMessageBox*>(modal);
    if (!question) return;
    seen.asked = true;
    seen.question = question->text();
    // Whatever follows the answer (a file dialog) is cancelled in its turn.
    QTimer::singleShot(0, [&seen] {
      if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        seen.fileDialog = true;
        files->reject();
      }
    });
    const QMessageBox::StandardButton button = answer == Answer::Save      ? QMessageBox::Save
                                               : answer == Answer::Discard ? QMessageBox::Discard
                                                                           : QMessageBox::Cancel;
    question->button(button)->click();
  });
}

QString HeightIn(const QString& path) {
  const DesignFileReading reading = ReadDesignFileAt(path);
  return reading.design ? reading.design->inputs[0] : QString();
}

}  // namespace

class UnsavedWorkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void changedIsWhatASaveWouldWriteDiffering();
  void theExtrasCountAsTheBoxesDo();
  void bothTitlesCarryTheMark();
  void eachTriggerAsksOnlyWhenChanged_data();
  void eachTriggerAsksOnlyWhenChanged();
  void saveThatDoesNotHappenLeavesEverything();
  void aHandOverWaitsForAnOpenDialog();

  void theRecoveryFileFollowsTheDesign();
  void aStartAfterACrashOffersItBack_data();
  void aStartAfterACrashOffersItBack();
  void aNormalEndRemovesIt();
  void theRecoveryFolderIsTheOneTheReadmeNames();
  void aLinkAtTheRecoveryPathIsReplacedNeverWrittenThrough();

 private:
  QTemporaryDir dataHome_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<MainWindow> window_;
  QString kept_;  // a design file of the defaults, open in the window
};

void UnsavedWorkTest::initTestCase() {
  // The recovery file in a folder of this run's own, never the user's nor
  // another run's.
  QVERIFY(dataHome_.isValid());
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome_.path()));
}

void UnsavedWorkTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  QFile::remove(RecoveryFile::Path());
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  kept_ = folder_->filePath("kept.rwall");
  QCOMPARE(window_->Files().SaveTo(kept_), QString());
}

void UnsavedWorkTest::cleanup() {
  window_.reset();
  folder_.reset();
}

void UnsavedWorkTest::changedIsWhatASaveWouldWriteDiffering() {
  DesignFiles& files = window_->Files();
  QVERIFY(!files.IsChanged());
  Box(*window_, box::kHeight)->setText("4");
  QVERIFY(files.IsChanged());
  // Typed back, the file would be the same bytes: not changed.
  Box(*window_, box::kHeight)->setText("3");
  QVERIFY(!files.IsChanged());
  ChooseDiameter(*window_, 2);
  QVERIFY(files.IsChanged());
  QCOMPARE(files.SaveTo(kept_), QString());
  QVERIFY(!files.IsChanged());
  // A design run changes no datum.
  Click(*window_, "Command1");
  QVERIFY(!files.IsChanged());
  // A file opened is as it was read.
  Box(*window_, box::kCohesion)->setText("0.5");
  QCOMPARE(files.SaveTo(folder_->filePath("other.rwall")), QString());
  Box(*window_, box::kCohesion)->setText("0.1");
  Dialogs seen;
  AnswerDialogs(seen, Answer::Discard);
  QVERIFY(files.MayReplaceDesign());
  QVERIFY(seen.asked);
  QCOMPARE(files.OpenFrom(kept_), QString());
  QVERIFY(!files.IsChanged());
}

void UnsavedWorkTest::theExtrasCountAsTheBoxesDo() {
  DesignFiles& files = window_->Files();
  files.Extras().SetProjectField(0, QStringLiteral("ایستگاه ۱۲"));
  QVERIFY(files.IsChanged());
  files.Extras().SetProjectField(0, QString());
  QVERIFY(!files.IsChanged());
  files.Extras().SetCheckDatum(0, QStringLiteral("0.5"));
  QVERIFY(files.IsChanged());
}

void UnsavedWorkTest::bothTitlesCarryTheMark() {
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  QVERIFY(!window_->isWindowModified());
  QVERIFY(!details->isWindowModified());
  Box(*window_, box::kSurcharge)->setText("1");
  QVERIFY(window_->isWindowModified());
  QVERIFY(details->isWindowModified());
  QVERIFY(window_->windowTitle().endsWith("[*]"));
  QVERIFY(details->windowTitle().contains("[*]"));
  QCOMPARE(window_->Files().SaveTo(kept_), QString());
  QVERIFY(!window_->isWindowModified());
  QVERIFY(!details->isWindowModified());
}

void UnsavedWorkTest::eachTriggerAsksOnlyWhenChanged_data() {
  QTest::addColumn<int>("trigger");
  QTest::addColumn<bool>("changed");
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("goesOn");  // the file opens, the program ends, the window closes
  QTest::addColumn<bool>("saved");   // the height 4 is in the kept file afterwards
  const struct {
    const char* name;
    Trigger trigger;
  } triggers[] = {{"Ctrl+O", Trigger::Open},
                  {"handed over", Trigger::Handed},
                  {"Command4", Trigger::Exit},
                  {"closing", Trigger::Close}};
  for (const auto& t : triggers) {
    const int trigger = static_cast<int>(t.trigger);
    QTest::addRow("%s, unchanged", t.name)
        << trigger << false << int(Answer::None) << true << false;
    QTest::addRow("%s, Save", t.name) << trigger << true << int(Answer::Save) << true << true;
    QTest::addRow("%s, Discard", t.name)
        << trigger << true << int(Answer::Discard) << true << false;
    QTest::addRow("%s, Cancel", t.name) << trigger << true << int(Answer::Cancel) << false << false;
  }
}

void UnsavedWorkTest::eachTriggerAsksOnlyWhenChanged() {
  QFETCH(int, trigger);
  QFETCH(bool, changed);
  QFETCH(int, answer);
  QFETCH(bool, goesOn);
  QFETCH(bool, saved);
  // A file to open with a height of its own.
  const QString other = folder_->filePath("other.rwall");
  Box(*window_, box::kHeight)->setText("6");
  QCOMPARE(window_->Files().SaveTo(other), QString());
  Box(*window_, box::kHeight)->setText("3");
  QCOMPARE(window_->Files().SaveTo(kept_), QString());
  if (changed) Box(*window_, box::kHeight)->setText("4");

  Dialogs seen;
  // The exit button is pressed from inside the loop that runs the window;
  // the answer is set up just before.
  if (static_cast<Trigger>(trigger) != Trigger::Exit)
    AnswerDialogs(seen, static_cast<Answer>(answer));
  bool wentOn = false;
  InstanceServer server;
  switch (static_cast<Trigger>(trigger)) {
    case Trigger::Open:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
      wentOn = seen.fileDialog;
      break;
    case Trigger::Handed:
      OpenHandedFiles(server, *window_);
      emit server.Handed(other);
      wentOn = BoxText(*window_, box::kHeight) == "6";
      break;
    case Trigger::Exit: {
      // The loop that runs the window ends with 0 when the button ends the
      // program; else the event behind the press ends it with 1.
      QTimer behind;
      behind.setSingleShot(true);
      connect(&behind, &QTimer::timeout, [] { QCoreApplication::exit(1); });
      QTimer::singleShot(0, window_.get(), [this, &seen, &behind, answer] {
        AnswerDialogs(seen, static_cast<Answer>(answer));
        Click(*window_, "Command4");
        behind.start(0);
      });
      wentOn = QApplication::exec() == 0;
      break;
    }
    case Trigger::Close:
      window_->close();
      wentOn = !window_->isVisible();
      break;
  }
  QCOMPARE(seen.asked, changed);
  if (seen.asked) QVERIFY2(seen.question.contains("kept.rwall"), qPrintable(seen.question));
  QCOMPARE(wentOn, goesOn);
  QCOMPARE(HeightIn(kept_), saved ? QString("4") : QString("3"));
  // Cancel leaves everything as it was.
  if (!goesOn) {
    QCOMPARE(BoxText(*window_, box::kHeight), QString("4"));
    QVERIFY(window_->Files().IsChanged());
    QCOMPARE(window_->Files().FileName(), QString("kept.rwall"));
  }
}

void UnsavedWorkTest::saveThatDoesNotHappenLeavesEverything() {
  // No file yet: Save asks for a name, and that dialog is cancelled.
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  Box(*window_, box::kHeight)->setText("4");
  Dialogs seen;
  AnswerDialogs(seen, Answer::Save);
  window_->close();
  QVERIFY(seen.asked);
  QVERIFY(seen.fileDialog);
  QVERIFY(window_->isVisible());
  QVERIFY(window_->Files().IsChanged());
}

void UnsavedWorkTest::aHandOverWaitsForAnOpenDialog() {
  const QString other = folder_->filePath("other.rwall");
  Box(*window_, box::kHeight)->setText("6");
  QCOMPARE(window_->Files().SaveTo(other), QString());
  InstanceServer server;
  OpenHandedFiles(server, *window_);
  QString heightWhileOpen;
  QTimer::singleShot(0, [&] {
    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(files);
    Box(*window_, box::kHeight)->setText("3");
    QCOMPARE(window_->Files().SaveTo(kept_), QString());
    emit server.Handed(other);
    QCoreApplication::processEvents();
    heightWhileOpen = BoxText(*window_, box::kHeight);
    files->reject();
  });
  window_->Files().Open();
  QCOMPARE(heightWhileOpen, QString("3"));
  QTRY_COMPARE(BoxText(*window_, box::kHeight), QString("6"));
}

void UnsavedWorkTest::theRecoveryFileFollowsTheDesign() {
  // Once a minute.
  QCOMPARE(RecoveryFile::kIntervalMs, 60 * 1000);
  RecoveryFile recovery(window_->Files(), nullptr);
  const QString path = RecoveryFile::Path();
  // One folder of the program's, as the README says, in $XDG_DATA_HOME.
  QCOMPARE(path, dataHome_.path() + "/cantilever-wall-designer/recovery.rwall");
  recovery.Keep();
  QVERIFY(!QFile::exists(path));
  Box(*window_, box::kHeight)->setText("4");
  recovery.Keep();
  QCOMPARE(HeightIn(path), QString("4"));
  QCOMPARE(window_->Files().SaveTo(kept_), QString());
  recovery.Keep();
  QVERIFY(!QFile::exists(path));
}

void UnsavedWorkTest::aStartAfterACrashOffersItBack_data() {
  QTest::addColumn<bool>("yes");
  QTest::newRow("brought back") << true;
  QTest::newRow("let go") << false;
}

void UnsavedWorkTest::aStartAfterACrashOffersItBack() {
  QFETCH(bool, yes);
  // The program before wrote its changed design, then ended without
  // closing (its recovery file is not removed).
  Box(*window_, box::kHeight)->setText("7");
  {
    RecoveryFile recovery(window_->Files(), nullptr);
    recovery.Keep();
    QVERIFY(QFile::copy(RecoveryFile::Path(), folder_->filePath("left.rwall")));
  }
  window_.reset();
  QVERIFY(QFile::copy(folder_->filePath("left.rwall"), RecoveryFile::Path()));

  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  bool asked = false;
  QTimer::singleShot(0, [&] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!question) return;
    asked = true;
    question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
  });
  window_->OfferRecovery();
  QVERIFY(asked);
  QCOMPARE(BoxText(*window_, box::kHeight), yes ? QString("7") : QString("3"));
  // Brought back, it is unsaved work of no file.
  QCOMPARE(window_->Files().IsChanged(), yes);
  QCOMPARE(window_->Files().FilePath(), QString());
  QVERIFY(!QFile::exists(RecoveryFile::Path()));
  // Without a recovery file, nothing is asked.
  asked = false;
  QTimer::singleShot(0, [&] { asked = QApplication::activeModalWidget() != nullptr; });
  window_->OfferRecovery();
  QCoreApplication::processEvents();
  QVERIFY(!asked);
}

void UnsavedWorkTest::aNormalEndRemovesIt() {
  Box(*window_, box::kHeight)->setText("4");
  RecoveryFile(window_->Files(), nullptr).Keep();
  // That one's end removed its file; the window's own writes it again.
  {
    RecoveryFile recovery(window_->Files(), nullptr);
    recovery.Keep();
    QVERIFY(QFile::exists(RecoveryFile::Path()));
  }
  QVERIFY(!QFile::exists(RecoveryFile::Path()));
  window_->findChild<RecoveryFile*>()->Keep();
  QVERIFY(QFile::exists(RecoveryFile::Path()));
  window_.reset();
  QVERIFY(!QFile::exists(RecoveryFile::Path()));
}

void UnsavedWorkTest::theRecoveryFolderIsTheOneTheReadmeNames() {
  // Without XDG_DATA_HOME: ~/.local/share/cantilever-wall-designer/recovery.rwall.
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  qunsetenv("XDG_DATA_HOME");
  const QString path = RecoveryFile::Path();
  qputenv("XDG_DATA_HOME", dataHome);
  QCOMPARE(path, QDir::homePath() + "/.local/share/cantilever-wall-designer/recovery.rwall");

  // Written, its folder is the user's own; a folder left open to others is
  // narrowed.
  const QString folder = dataHome_.path() + "/cantilever-wall-designer";
  QCOMPARE(RecoveryFile::Folder(), folder);
  QDir(folder).removeRecursively();
  QVERIFY(QDir().mkpath(folder));
  QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther));
  Box(*window_, box::kHeight)->setText("4");
  RecoveryFile recovery(window_->Files(), nullptr);
  recovery.Keep();
  QCOMPARE(HeightIn(RecoveryFile::Path()), QString("4"));
  struct stat status {};
  QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
  QCOMPARE(status.st_mode & 07777, mode_t{0700});
  QCOMPARE(::lstat(QFile::encodeName(RecoveryFile::Path()).constData(), &status), 0);
  QCOMPARE(status.st_mode & 07777, mode_t{0600});
}

void UnsavedWorkTest::aLinkAtTheRecoveryPathIsReplacedNeverWrittenThrough() {
  // A link at the recovery path to another design file: the unsaved work
  // replaces the link, the other file stays as it was, and is never offered
  // as a recovery.
  const QString other = folder_->filePath("other.rwall");
  QVERIFY(QFile::copy(kept_, other));
  QFile original(other);
  QVERIFY(original.open(QIODevice::ReadOnly));
  const QByteArray before = original.readAll();
  original.close();
  QVERIFY(QDir().mkpath(RecoveryFile::Folder()));
  QFile::remove(RecoveryFile::Path());
  QVERIFY(QFile::link(other, RecoveryFile::Path()));

  bool asked = false;
  QTimer::singleShot(0, [&] { asked = QApplication::activeModalWidget() != nullptr; });
  window_->OfferRecovery();
  QCoreApplication::processEvents();
  QVERIFY(!asked);

  Box(*window_, box::kHeight)->setText("5");
  {
    RecoveryFile recovery(window_->Files(), nullptr);
    recovery.Keep();
    const QFileInfo written(RecoveryFile::Path());
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    QCOMPARE(HeightIn(RecoveryFile::Path()), QString("5"));
  }
  QVERIFY(!QFileInfo::exists(RecoveryFile::Path()));
  QVERIFY(original.open(QIODevice::ReadOnly));
  QCOMPARE(original.readAll(), before);
  // No temporary file is left beside it.
  QCOMPARE(QDir(RecoveryFile::Folder())
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList());
}

QTEST_MAIN(UnsavedWorkTest)
#include "unsaved_work_test.moc"
