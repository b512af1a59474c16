// One program per user: a later start hands its design file to the running
// program, which opens it; with none running the start goes on by itself.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <future>
#include <vector>

#include "app/handed_files.h"
#include "design/box_names.h"
#include "single_instance/instance_server.h"
#include "tests/design_file_samples.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

namespace {

// The program that runs: its window, in which the files handed to the
// server open.
struct RunningProgram {
  InstanceServer server;
  MainWindow window;

  // Listens under `name`: false when the name cannot be taken.
  bool Listen(const QString& name) {
    if (!server.Listen(name)) return false;
    OpenHandedFiles(server, window);
    return true;
  }
};

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void aHandedFileOpensInTheRunningWindow();
  void aStartNamingNoFileOpensNothing();
  void withNoProgramRunningNothingIsHanded();
  void aSocketLeftBehindIsTakenOver();
  void aFileThatIsNoSocketIsLeftAlone();
  void anotherUsersSocketGetsNoPath();
  void aSecondStartEndsAndLeavesTheFirstRunning();
  void theDisplayIsX11sWithoutItsScreenElseWaylands_data();
  void theDisplayIsX11sWithoutItsScreenElseWaylands();
  void theSocketIsNamedAfterTheUserAndTheDisplay_data();
  void theSocketIsNamedAfterTheUserAndTheDisplay();
  void aBusyProgramIsWaitedForAtMostTwoSeconds_data();
  void aBusyProgramIsWaitedForAtMostTwoSeconds();
  void aSecondStartMeetingABusyProgramSaysSoAndEndsWithOne();
  void silentStartsHoldUpNeitherTheWindowNorAHandOver();
  void aStartThatSaysTooMuchIsLetGo();
  void theStartupNotificationIsHandedOn();

 private:
  QString WriteFile(const QString& name, const QByteArray& bytes) const;
  // A design file of the window's defaults but a 4.5 m wall.
  QString WriteTallDesign(const QString& name) const;

  QTemporaryDir folder_;
};

QString SingleInstanceTest::WriteFile(const QString& name, const QByteArray& bytes) const {
  const QString path = folder_.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
  return path;
}

QString SingleInstanceTest::WriteTallDesign(const QString& name) const {
  return WriteFile(name, design_file_samples::DefaultsWith("\"H\": \"3\"", "\"H\": \"4.5\""));
}

void SingleInstanceTest::aHandedFileOpensInTheRunningWindow() {
  const QString name = folder_.filePath("handed");
  RunningProgram running;
  QVERIFY(running.Listen(name));
  MainWindow& window = running.window;
  const QString path = WriteTallDesign("tall.rwall");

  // The later start, on a thread of its own: it waits for the answer that
  // this thread's event loop gives.
  auto handed = std::async(std::launch::async, [&] { return HandToRunningProgram(name, path); });
  QTRY_COMPARE(BoxText(window, box::kHeight), QString("4.5"));
  QCOMPARE(handed.get(), HandOver::kTaken);
  QCOMPARE(window.Files().FilePath(), path);
}

void SingleInstanceTest::aStartNamingNoFileOpensNothing() {
  const QString name = folder_.filePath("no-file");
  RunningProgram running;
  QVERIFY(running.Listen(name));
  MainWindow& window = running.window;
  const QString path = WriteTallDesign("kept.rwall");
  window.Files().OpenAndTell(path);
  QCOMPARE(BoxText(window, box::kHeight), QString("4.5"));
  // A question or notice would be a file the start never named: any that
  // comes is noted and closed.
  bool asked = false;
  QTimer closer;
  connect(&closer, &QTimer::timeout, [&asked] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      asked = true;
      modal->close();
    }
  });
  closer.start(20);

  // A later start with no file only brings the window to the front.
  auto handed = std::async(std::launch::async, [&] { return HandToRunningProgram(name, ""); });
  QTRY_VERIFY(handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
  QCOMPARE(handed.get(), HandOver::kTaken);
  QTest::qWait(200);
  QVERIFY(!asked);
  QCOMPARE(window.Files().FilePath(), path);
  QCOMPARE(BoxText(window, box::kHeight), QString("4.5"));
}

void SingleInstanceTest::withNoProgramRunningNothingIsHanded() {
  QCOMPARE(HandToRunningProgram(folder_.filePath("nobody"), "x.rwall"), HandOver::kNoProgram);
  // Without a display there is no name, and nothing is handed over.
  QCOMPARE(HandToRunningProgram("", "x.rwall"), HandOver::kNoProgram);
  InstanceServer server;
  QVERIFY(!server.Listen(""));
}

void SingleInstanceTest::aSocketLeftBehindIsTakenOver() {
  // A program killed outright leaves its socket file; nobody answers there.
  const QString name = folder_.filePath("left");
  const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, QFile::encodeName(name).constData());
  QCOMPARE(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(left);
  QVERIFY(QFileInfo::exists(name));

  InstanceServer server;
  QVERIFY(server.Listen(name));
  // While it listens, the name is its own.
  InstanceServer second;
  QVERIFY(!second.Listen(name));
}

void SingleInstanceTest::aFileThatIsNoSocketIsLeftAlone() {
  const QString name = WriteFile("document", "the user's");
  InstanceServer server;
  QVERIFY(!server.Listen(name));
  QCOMPARE(HandToRunningProgram(name, ""), HandOver::kNoProgram);
  QFile file(name);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("the user's"));
}

void SingleInstanceTest::anotherUsersSocketGetsNoPath() {
  // In a shared temporary folder another user may listen at our name.
  if (::getuid() != 0) QSKIP("making a socket another user's takes root");
  const QString name = folder_.filePath("theirs");
  InstanceServer theirs;
  QVERIFY(theirs.Listen(name));
  QCOMPARE(::chown(QFile::encodeName(name).constData(), 54321, 54321), 0);
  QSignalSpy handed(&theirs, &InstanceServer::Handed);
  QCOMPARE(HandToRunningProgram(name, "private.rwall", {}, 200), HandOver::kNoProgram);
  QCoreApplication::processEvents();
  QCOMPARE(handed.count(), 0);
}

void SingleInstanceTest::aSecondStartEndsAndLeavesTheFirstRunning() {
  // Two starts of the program itself; the runtime folder of their own keeps
  // them apart from any program the user runs.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QTemporaryDir runtime;
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  // The display names the program's place; the offscreen platform opens none.
  environment.insert("DISPLAY", ":37.0");
  environment.remove("WAYLAND_DISPLAY");
  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(WALL_PROGRAM, {});
  QVERIFY(first.waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime.filePath(
                               "retaining_wall-" + QString::number(::getuid()) + "-x11-%3A37")),
                           20000);

  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(WALL_PROGRAM, {WriteFile("second.rwall", design_file_samples::Defaults())});
  QVERIFY(second.waitForFinished(20000));
  QCOMPARE(second.exitStatus(), QProcess::NormalExit);
  QCOMPARE(second.exitCode(), 0);
  QCOMPARE(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished();
}

void SingleInstanceTest::theDisplayIsX11sWithoutItsScreenElseWaylands_data() {
  QTest::addColumn<QString>("x11");
  QTest::addColumn<QString>("wayland");
  QTest::addColumn<QString>("display");
  QTest::newRow("the local display") << ":0"
                                     << ""
                                     << "x11-:0";
  QTest::newRow("its second screen is the same display") << ":0.1"
                                                         << ""
                                                         << "x11-:0";
  QTest::newRow("a host's display, screen dropped") << "example.org:10.0"
                                                    << ""
                                                    << "x11-example.org:10";
  // One X server however DISPLAY writes it: the host this machine's, the
  // number as a number, the screen dropped.
  for (const char* display : {":71", "unix:71", ":0071", ":71.0", "unix/:71", "unix:071.3"})
    QTest::newRow(display) << display << ""
                           << "x11-:71";
  QTest::newRow("another number, another display") << ":7"
                                                   << ""
                                                   << "x11-:7";
  // Over TCP to this machine: another way in, kept apart.
  QTest::newRow("a host's name stays") << "localhost:0071.0"
                                       << ""
                                       << "x11-localhost:71";
  QTest::newRow("a display that does not parse stays as it is") << "garbage"
                                                                << ""
                                                                << "x11-garbage";
  QTest::newRow("no number stays as it is") << ":x.1"
                                            << ""
                                            << "x11-:x.1";
  QTest::newRow("X11 before Wayland (XWayland)") << ":1"
                                                 << "wayland-0"
                                                 << "x11-:1";
  QTest::newRow("a path-like X11 display") << "/tmp/launch-x/org.x:0"
                                           << ""
                                           << "x11-/tmp/launch-x/org.x:0";
  QTest::newRow("Wayland alone") << ""
                                 << "wayland-1"
                                 << "wayland-wayland-1";
  QTest::newRow("no display: nothing is handed over") << ""
                                                      << ""
                                                      << "";
}

void SingleInstanceTest::theDisplayIsX11sWithoutItsScreenElseWaylands() {
  QFETCH(QString, x11);
  QFETCH(QString, wayland);
  QFETCH(QString, display);
  QCOMPARE(HandOverDisplay(x11, wayland), display);
}

void SingleInstanceTest::theSocketIsNamedAfterTheUserAndTheDisplay_data() {
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("file");  // the socket's file name in the runtime folder
  const QString user = "retaining_wall-" + QString::number(::getuid()) + "-";
  QTest::newRow("X11") << "x11-:0" << user + "x11-%3A0";
  QTest::newRow("another X11 display, another name") << "x11-:1" << user + "x11-%3A1";
  // A slash would make a folder of the name.
  QTest::newRow("a path-like display, escaped") << "x11-/tmp/d:0" << user + "x11-%2Ftmp%2Fd%3A0";
  QTest::newRow("Wayland") << "wayland-wayland-0" << user + "wayland-wayland-0";
  // sun_path holds 108 bytes: a longer display is named by its hash, the
  // first 16 hex digits of its SHA-256.
  QTest::newRow("a display too long for a socket's name") << "x11-" + QString(120, 'd') + ":0"
                                                          << "hash";
}

void SingleInstanceTest::theSocketIsNamedAfterTheUserAndTheDisplay() {
  QFETCH(QString, display);
  QFETCH(QString, file);
  QTemporaryDir runtime;
  const QByteArray earlier = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  const QString name = InstanceServerName(display);
  qputenv("XDG_RUNTIME_DIR", earlier);
  QVERIFY2(QFile::encodeName(name).size() < 108, qPrintable(name));
  QCOMPARE(QFileInfo(name).absolutePath(), runtime.path());
  if (file == "hash") {
    const QRegularExpression hashed("^retaining_wall-\\d+-h[0-9a-f]{16}$");
    QVERIFY2(hashed.match(QFileInfo(name).fileName()).hasMatch(), qPrintable(name));
  } else {
    QCOMPARE(QFileInfo(name).fileName(), file);
  }
  InstanceServer server;
  QVERIFY(server.Listen(name));
  QVERIFY(InstanceServerName("").isEmpty());
}

void SingleInstanceTest::aBusyProgramIsWaitedForAtMostTwoSeconds_data() {
  QTest::addColumn<int>("waiting");  // connections already waiting to be taken
  // A program whose events are held up takes no connection: the request
  // waits in its queue for an answer that does not come.
  QTest::newRow("a program that never answers") << 0;
  // Its queue of connections is full: the start cannot even connect.
  QTest::newRow("a program whose queue is full") << -1;
}

void SingleInstanceTest::aBusyProgramIsWaitedForAtMostTwoSeconds() {
  QFETCH(int, waiting);
  const QString name = folder_.filePath("busy");
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, QFile::encodeName(name).constData());
  QCOMPARE(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  QCOMPARE(::listen(listening, 1), 0);
  std::vector<int> queued;
  if (waiting < 0) {
    for (;;) {
      const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      queued.push_back(socket);
      if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        break;
    }
  }
  QElapsedTimer clock;
  clock.start();
  QCOMPARE(HandToRunningProgram(name, "wall.rwall"), HandOver::kBusy);
  // Two seconds and the time a test machine may take to come back.
  QVERIFY2(clock.elapsed() >= 1900 && clock.elapsed() < 3000,
           qPrintable(QString::number(clock.elapsed())));
  for (const int socket : queued) ::close(socket);
  ::close(listening);
  ::unlink(QFile::encodeName(name).constData());
}

void SingleInstanceTest::aSecondStartMeetingABusyProgramSaysSoAndEndsWithOne() {
  QTemporaryDir runtime;
  const QString name =
      runtime.filePath("retaining_wall-" + QString::number(::getuid()) + "-x11-%3A38");
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, QFile::encodeName(name).constData());
  QCOMPARE(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  QCOMPARE(::listen(listening, 8), 0);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("DISPLAY", ":38");
  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(WALL_PROGRAM, {});
  QVERIFY(second.waitForFinished(10000));
  QCOMPARE(second.exitCode(), 1);
  QVERIFY2(second.readAllStandardError().contains("did not answer within 2 seconds"),
           "the second start does not say why it ends");
  ::close(listening);
}

void SingleInstanceTest::silentStartsHoldUpNeitherTheWindowNorAHandOver() {
  const QString name = folder_.filePath("silent");
  RunningProgram running;
  QVERIFY(running.Listen(name));
  MainWindow& window = running.window;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, QFile::encodeName(name).constData());
  // A first run outside the clock, of a taller wall: it lays out and
  // measures what later runs find ready, and leaves other results.
  Box(window, box::kHeight)->setText("4.5");
  Click(window, "Command1");
  QVERIFY(BoxText(window, box::kFootingWidth) != QString("252cm"));
  Box(window, box::kHeight)->setText("3");
  // Twenty starts that connect and never write, each met by the window's
  // events as it comes; then a design run. A user's click is answered at
  // once, not after twenty half-second waits.
  QElapsedTimer clock;
  clock.start();
  std::vector<int> silent;
  for (int i = 0; i < 20; ++i) {
    silent.push_back(::socket(AF_UNIX, SOCK_STREAM, 0));
    QCOMPARE(::connect(silent.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address),
             0);
    QCoreApplication::processEvents();
  }
  Click(window, "Command1");
  QCOMPARE(BoxText(window, box::kFootingWidth), QString("252cm"));
  QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed()) + " ms"));
  // A start that does write is taken while the twenty wait.
  const QString path = WriteFile("among.rwall", design_file_samples::Defaults());
  auto handed = std::async(std::launch::async, [&] { return HandToRunningProgram(name, path); });
  QTRY_COMPARE(window.Files().FilePath(), path);
  QCOMPARE(handed.get(), HandOver::kTaken);
  // Each silent one is let go after half a second: it reads the end.
  QTest::qWait(700);
  for (const int socket : silent) {
    char byte = 0;
    QCOMPARE(::recv(socket, &byte, 1, MSG_DONTWAIT), ssize_t{0});
    ::close(socket);
  }
}

void SingleInstanceTest::aStartThatSaysTooMuchIsLetGo() {
  const QString name = folder_.filePath("talkative");
  InstanceServer server;
  QVERIFY(server.Listen(name));
  int handed = 0;
  connect(&server, &InstanceServer::Handed, this, [&handed] { ++handed; });
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, QFile::encodeName(name).constData());
  QCOMPARE(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // More than the 64 KiB a request may hold, with no end in it.
  const QByteArray flood(64 * 1024 + 4096, 'x');
  auto written = std::async(std::launch::async, [&] {
    return ::send(socket, flood.constData(), static_cast<std::size_t>(flood.size()), MSG_NOSIGNAL);
  });
  char byte = 0;
  QTRY_VERIFY_WITH_TIMEOUT(::recv(socket, &byte, 1, MSG_DONTWAIT) == 0, 400);
  written.get();
  QCOMPARE(handed, 0);
  ::close(socket);
}

void SingleInstanceTest::theStartupNotificationIsHandedOn() {
  const QString name = folder_.filePath("tokens");
  InstanceServer server;
  QVERIFY(server.Listen(name));
  StartupTokens seen;
  bool activated = false;
  connect(&server, &InstanceServer::Activated, this, [&](const StartupTokens& tokens) {
    seen = tokens;
    activated = true;
  });
  auto handed = std::async(std::launch::async, [&] {
    return HandToRunningProgram(name, "", {"launcher-42_TIME1234", "token-abc"});
  });
  QTRY_VERIFY(activated);
  QCOMPARE(handed.get(), HandOver::kTaken);
  QCOMPARE(seen.startupId, QString("launcher-42_TIME1234"));
  QCOMPARE(seen.activationToken, QString("token-abc"));
}

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
