// What the program remembers per user (the last folder of its file
// dialogs, the eight newest design files, opened again from the details
// window), the names that decide where it is kept and the window class the
// desktop entry names, and F1's keys. Settings live in Qt's test folders.

#include "ui/main_window/remembered_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "design/box_names.h"
#include "tests/ui/window_driver.h"
#include "ui/desktop/program_identity.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

class RememberedFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void settingsLiveInTheUsersConfigurationUnderTheProgramsNames();
  void theDesktopEntryNamesTheWindowClass();
  void recentFilesKeepTheEightNewestOnce();
  void aFileDialogOpensInTheLastFolder();
  void theDetailsWindowOpensARecentFile();
  void aFileNameTurnsOnlyItselfAround();
  void f1ShowsTheKeysAndTheDocumentation_data();
  void f1ShowsTheKeysAndTheDocumentation();

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<MainWindow> window_;
};

void RememberedFilesTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  SetProgramIdentity();
}

void RememberedFilesTest::init() {
  QSettings().clear();
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void RememberedFilesTest::cleanup() {
  window_.reset();
  folder_.reset();
}

void RememberedFilesTest::settingsLiveInTheUsersConfigurationUnderTheProgramsNames() {
  QCOMPARE(QCoreApplication::organizationName(), QString("cantilever-wall-designer"));
  QCOMPARE(QCoreApplication::applicationName(), QString("cantilever-wall-designer"));
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QVERIFY2(config.contains(".qttest"), qPrintable(config));
  QCOMPARE(QSettings().fileName(),
           config + "/cantilever-wall-designer/cantilever-wall-designer.conf");
}

void RememberedFilesTest::theDesktopEntryNamesTheWindowClass() {
  // X11's window class is the application name (Qt's xcb platform); the
  // desktop entry's StartupWMClass must match it for the desktop to tie
  // the window to its entry.
  QFile entry(QStringLiteral(WALL_SOURCE_DIR "/desktop/") + kProgramDesktopEntry + ".desktop");
  QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
  QVERIFY(lines.contains("StartupWMClass=" + QCoreApplication::applicationName()));
}

void RememberedFilesTest::recentFilesKeepTheEightNewestOnce() {
  QCOMPARE(remembered_files::kMostRecent, 8);
  DesignFiles& files = window_->Files();
  QStringList saved;
  for (int i = 1; i <= 10; ++i) {
    saved << folder_->filePath(QString("station %1.rwall").arg(i));
    QCOMPARE(files.SaveTo(saved.last()), QString());
  }
  // Newest first: 10 down to 3.
  QStringList expected;
  for (int i = 10; i >= 3; --i) expected << saved[i - 1];
  QCOMPARE(remembered_files::Recent(), expected);
  // Opened again, a file comes first and is listed once.
  QCOMPARE(files.OpenFrom(saved[4]), QString());
  expected.removeAll(saved[4]);
  expected.prepend(saved[4]);
  QCOMPARE(remembered_files::Recent(), expected);
  // A name given relative to the working folder is kept absolute.
  QVERIFY(QDir::setCurrent(folder_->path()));
  QCOMPARE(files.SaveTo("station 11.rwall"), QString());
  QCOMPARE(remembered_files::Recent().first(), folder_->filePath("station 11.rwall"));
}

void RememberedFilesTest::aFileDialogOpensInTheLastFolder() {
  QVERIFY(QDir().mkpath(folder_->filePath("walls")));
  const QString walls = QDir(folder_->filePath("walls")).absolutePath();
  const QString chosen = walls + "/north.rwall";
  QCOMPARE(window_->Files().SaveTo(chosen), QString());
  // Chosen in a dialog: its folder is remembered.
  QTimer::singleShot(0, [chosen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    dialog->selectFile(chosen);
    static_cast<QDialog*>(dialog)->accept();
  });
  window_->Files().Open();
  QCOMPARE(remembered_files::LastFolder(), walls);
  // A new window with no file of its own starts its dialog there.
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QString shown;
  QTimer::singleShot(0, [&shown] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    shown = dialog->directory().absolutePath();
    dialog->reject();
  });
  window_->Files().Open();
  QCOMPARE(shown, walls);
}

void RememberedFilesTest::theDetailsWindowOpensARecentFile() {
  const QString north = folder_->filePath("north.rwall");
  Box(*window_, box::kHeight)->setText("5");
  QCOMPARE(window_->Files().SaveTo(north), QString());
  Box(*window_, box::kHeight)->setText("3");
  QCOMPARE(window_->Files().SaveTo(folder_->filePath("south.rwall")), QString());
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  auto* button = details->findChild<QPushButton*>("recentDesigns");
  QVERIFY(button && button->menu());
  emit button->menu()->aboutToShow();
  const QList<QAction*> actions = button->menu()->actions();
  QCOMPARE(actions.size(), 2);
  QVERIFY(actions[0]->text().startsWith(u"\u2068south.rwall\u2069"));
  QCOMPARE(actions[1]->data().toString(), north);
  // A changed design is asked about first, over the details window.
  Box(*window_, box::kHeight)->setText("4");
  bool asked = false;
  QTimer::singleShot(0, [&asked, details] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!question || question->parentWidget() != details) return;
    asked = true;
    question->button(QMessageBox::Discard)->click();
  });
  actions[1]->trigger();
  QVERIFY(asked);
  QCOMPARE(BoxText(*window_, box::kHeight), QString("5"));
  QCOMPARE(window_->Files().FileName(), QString("north.rwall"));
}

// A name holding RIGHT-TO-LEFT OVERRIDE (U+202E), and one with a pop of
// its own: in the recent files' menu and the details window's title each
// stands isolated for direction (U+2068 ... U+2069), so that it turns only
// itself, not the folder after it nor the words around it.
void RememberedFilesTest::aFileNameTurnsOnlyItselfAround() {
  const QString fsi(QChar(0x2068));
  const QString pdi(QChar(0x2069));
  const QString overridden = QStringLiteral("wall \u202Eflaw.rwall");
  // The stray pop would close the isolate early; an isolate the name opens
  // is closed before the last pop.
  const QString popped = QStringLiteral("north\u2069\u202E.rwall");
  const QString opened = QStringLiteral("\u2067south.rwall");
  for (const QString& name : {opened, popped, overridden})
    QCOMPARE(window_->Files().SaveTo(folder_->filePath(name)), QString());
  const QString folder = QDir::toNativeSeparators(folder_->path());
  const auto entry = [&](const QString& isolatedName) {
    return fsi + isolatedName + pdi + "  (" + fsi + folder + pdi + ")";
  };
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  QVERIFY(details);
  auto* button = details->findChild<QPushButton*>("recentDesigns");
  QVERIFY(button && button->menu());
  emit button->menu()->aboutToShow();
  const QList<QAction*> actions = button->menu()->actions();
  QCOMPARE(actions.size(), 3);
  QCOMPARE(actions[0]->text(), entry(overridden));
  QCOMPARE(actions[1]->text(), entry(QStringLiteral("north\u202E.rwall")));
  QCOMPARE(actions[2]->text(), entry(opened + pdi));
  QVERIFY(details->windowTitle().endsWith(fsi + overridden + pdi));
}

void RememberedFilesTest::f1ShowsTheKeysAndTheDocumentation_data() {
  QTest::addColumn<bool>("inDetails");
  QTest::newRow("main window") << false;
  QTest::newRow("details window") << true;
}

void RememberedFilesTest::f1ShowsTheKeysAndTheDocumentation() {
  QFETCH(bool, inDetails);
  QWidget* over = window_.get();
  if (inDetails) {
    Click(*window_, "Command6");
    over = window_->Details();
    over->activateWindow();
    QVERIFY(QTest::qWaitFor([over] { return QApplication::activeWindow() == over; }));
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  auto* help = over->findChild<QMessageBox*>("keysHelp");
  QVERIFY(help);
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(help->layoutDirection(), Qt::RightToLeft);
  const QString text = help->text();
  for (const char* shown :
       {"Ctrl+S", "Ctrl+Shift+S", "Ctrl+O", "Ctrl+E", "Ctrl+P", "Ctrl+C", "Enter", "F1",
        "man retaining_wall", "/usr/share/doc/cantilever-wall-designer/"}) {
    QVERIFY2(text.contains(shown), shown);
  }
  // Each action under the caption it has in the details window.
  QVERIFY(text.contains(QStringLiteral("ذخیره با نام دیگر")));
  help->close();
}

QTEST_MAIN(RememberedFilesTest)
#include "remembered_files_test.moc"
