// The window on a real X server, as a user meets it: digits typed right
// after the start land in the height box and replace its text. Runs its
// own Xvfb, with openbox as the window manager or with none, and types
// through the XTEST extension (xdotool), as a keyboard would; and the
// keyboard comes back to it when a dialog over it, or the details window,
// is closed.
//
//   typing_at_start_test --window-manager=openbox|none [Qt Test options]

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "design/box_names.h"
#include "tests/ui/window_driver.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

// Starts a program with the given arguments, its output to /dev/null
// except for `keepFd`, which stays open in the child.
pid_t Start(const std::vector<std::string>& args, int keepFd = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
  execvp(argv[0], argv.data());
  _exit(127);
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// The output of a shell command.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

// An X server of its own on a free display, found by Xvfb itself.
pid_t StartXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                           "1280x800x24", "-nolisten", "tcp"},
                          fds[1]);
  close(fds[1]);
  std::string display;
  pollfd wait{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') display += c;
  close(fds[0]);
  if (display.empty()) {
    Stop(pid);
    return -1;
  }
  setenv("DISPLAY", (":" + display).c_str(), 1);
  return pid;
}

// Waits until a window manager has announced itself on the root window.
bool WaitForWindowManager() {
  for (int i = 0; i < 100; ++i) {
    if (Output("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
        std::string::npos) {
      return true;
    }
    usleep(100 * 1000);
  }
  return false;
}

// Whether the X server's keyboard focus is on `window` itself: Qt may count
// a window active a moment before the window manager has moved the input
// focus to it, and keys typed then go to the window that had it.
bool HasXFocus(const QWidget& window) {
  const std::string focus = Output("xdotool getwindowfocus 2>/dev/null");
  return !focus.empty() && std::strtoull(focus.c_str(), nullptr, 10) == window.winId();
}

bool withOpenbox = false;

}  // namespace

class TypingAtStartTest : public QObject {
  Q_OBJECT

 private slots:
  void digitsTypedAtStartReplaceTheHeight();
  void keysReachTheWindowAgainWhenADialogCloses_data();
  void keysReachTheWindowAgainWhenADialogCloses();
  void keysReachTheWindowAgainWhenTheDetailsWindowCloses_data();
  void keysReachTheWindowAgainWhenTheDetailsWindowCloses();
};

void TypingAtStartTest::digitsTypedAtStartReplaceTheHeight() {
  MainWindow window;
  window.ShowCentred();
  // Active without a click: the window manager (or, without one, the
  // window itself) has given it the keyboard.
  QVERIFY(QTest::qWaitForWindowActive(&window, 5000));
  QCOMPARE(QApplication::focusWidget(), Box(window, box::kHeight));
  QCOMPARE(std::system("xdotool type --delay 30 75"), 0);
  QTRY_COMPARE_WITH_TIMEOUT(BoxText(window, box::kHeight), QString("75"), 5000);
  if (withOpenbox) {
    // ... and the window is still kept out of the taskbar.
    const std::string state =
        Output("xprop -id " + std::to_string(window.winId()) + " _NET_WM_STATE");
    QVERIFY2(state.find("_NET_WM_STATE_SKIP_TASKBAR") != std::string::npos, state.c_str());
  }
}

void TypingAtStartTest::keysReachTheWindowAgainWhenADialogCloses_data() {
  QTest::addColumn<QString>("opening");  // a button clicked, or keys typed
  QTest::newRow("designer window") << "Command3";
  QTest::newRow("save dialog") << "ctrl+s";
  // Typed where the focus is at start, in the height box.
  QTest::newRow("report export, from the height box") << "ctrl+e";
}

void TypingAtStartTest::keysReachTheWindowAgainWhenADialogCloses() {
  QFETCH(QString, opening);
  MainWindow window;
  // The export's own dialog stands in for the file dialog of the report.
  window.SetReportActions(
      [](MainWindow&, QWidget& over) {
        QDialog dialog(&over);
        dialog.exec();
      },
      {});
  window.ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(&window, 5000));
  bool escaped = false;
  // Looks every tenth of a second, from inside the dialog's own event loop
  // once it runs: when the dialog has the keyboard, Escape closes it, as the
  // user would. Should Escape not reach it, the dialog is closed after a
  // while, so that the test still ends.
  QTimer closer;
  int ticks = 0;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    if (!escaped && dialog->isActiveWindow()) {
      escaped = std::system("xdotool key Escape") == 0;
    } else if (++ticks > 80) {
      dialog->close();
    }
  });
  closer.start(100);
  if (opening.startsWith("Command")) {
    Click(window, qPrintable(opening));
  } else {
    QCOMPARE(std::system(qPrintable("xdotool key " + opening)), 0);
  }
  QTRY_VERIFY_WITH_TIMEOUT(escaped && QApplication::activeModalWidget() == nullptr, 10000);
  // The main window has the keyboard again without a click.
  QVERIFY(QTest::qWaitForWindowActive(&window, 5000));
  QVERIFY(QTest::qWaitFor([&] { return HasXFocus(window); }, 5000));
  QLineEdit* height = Box(window, box::kHeight);
  height->setFocus();
  height->selectAll();
  QCOMPARE(std::system("xdotool type --delay 30 6"), 0);
  QTRY_COMPARE_WITH_TIMEOUT(height->text(), QString("6"), 5000);
}

void TypingAtStartTest::keysReachTheWindowAgainWhenTheDetailsWindowCloses_data() {
  QTest::addColumn<bool>("byEscape");  // else its close button
  QTest::newRow("Escape") << true;
  QTest::newRow("close button") << false;
}

void TypingAtStartTest::keysReachTheWindowAgainWhenTheDetailsWindowCloses() {
  QFETCH(bool, byEscape);
  MainWindow window;
  window.ShowCentred();
  QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 5000));
  Click(window, "Command6");
  DetailsWindow* details = window.Details();
  // The main window counts as active while a window of its own is: the
  // application's active window tells which has the keyboard.
  QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == details; }, 5000));
  if (byEscape) {
    QCOMPARE(std::system("xdotool key Escape"), 0);
  } else {
    for (QPushButton* button : details->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("بستن")) QTest::mouseClick(button, Qt::LeftButton);
    }
  }
  QTRY_VERIFY_WITH_TIMEOUT(!details->isVisible(), 5000);
  // The main window has the keyboard again without a click.
  QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 5000));
  QVERIFY(QTest::qWaitFor([&] { return HasXFocus(window); }, 5000));
  QLineEdit* height = Box(window, box::kHeight);
  height->setFocus();
  height->selectAll();
  QCOMPARE(std::system("xdotool type --delay 30 6"), 0);
  QTRY_COMPARE_WITH_TIMEOUT(height->text(), QString("6"), 5000);
}

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window-manager=openbox") == 0) {
      withOpenbox = true;
    } else if (std::strcmp(argv[i], "--window-manager=none") != 0) {
      args.push_back(argv[i]);
    }
  }
  const pid_t xvfb = StartXvfb();
  if (xvfb < 0) {
    std::fprintf(stderr, "Xvfb did not start: scripts/setup.sh installs it.\n");
    return 1;
  }
  pid_t openbox = -1;
  if (withOpenbox) {
    openbox = Start({"openbox", "--sm-disable"});
    if (!WaitForWindowManager()) {
      std::fprintf(stderr, "openbox did not start: scripts/setup.sh installs it.\n");
      Stop(openbox);
      Stop(xvfb);
      return 1;
    }
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int result = 1;
  {
    int qtArgc = static_cast<int>(args.size());
    QApplication app(qtArgc, args.data());
    TypingAtStartTest test;
    result = QTest::qExec(&test, qtArgc, args.data());
  }
  Stop(openbox);
  Stop(xvfb);
  return result;
}

#include "typing_at_start_test.moc"
