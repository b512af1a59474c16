// One program per user: a later start hands its design file to the running
// program, which opens it; with none running the start goes on by itself.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <future>

#include "app/handed_files.h"
#include "design/box_names.h"
#include "single_instance/instance_server.h"
#include "tests/design_file_samples.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"

using namespace window_driver;

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void aHandedFileOpensInTheRunningWindow();
  void withNoProgramRunningNothingIsHanded();
  void aSocketLeftBehindIsTakenOver();
  void aFileThatIsNoSocketIsLeftAlone();
  void anotherUsersSocketGetsNoPath();
  void aSecondStartEndsAndLeavesTheFirstRunning();

 private:
  QString WriteFile(const QString& name, const QByteArray& bytes) const;

  QTemporaryDir folder_;
};

QString SingleInstanceTest::WriteFile(const QString& name, const QByteArray& bytes) const {
  const QString path = folder_.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write");
  return path;
}

void SingleInstanceTest::aHandedFileOpensInTheRunningWindow() {
  const QString name = folder_.filePath("handed");
  InstanceServer server;
  QVERIFY(server.Listen(name));
  MainWindow window;
  OpenHandedFiles(server, window);
  const QString path =
      WriteFile("tall.rwall", design_file_samples::DefaultsWith("\"H\": \"3\"", "\"H\": \"4.5\""));

  // The later start, on a thread of its own: it waits for the answer that
  // this thread's event loop gives.
  auto handed = std::async(std::launch::async, [&] { return HandToRunningProgram(name, path); });
  QTRY_COMPARE(BoxText(window, box::kHeight), QString("4.5"));
  QVERIFY(handed.get());
  QCOMPARE(window.Files().FilePath(), path);
}

void SingleInstanceTest::withNoProgramRunningNothingIsHanded() {
  QVERIFY(!HandToRunningProgram(folder_.filePath("nobody"), "x.rwall"));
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
  QVERIFY(!HandToRunningProgram(name, ""));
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
  QVERIFY(!HandToRunningProgram(name, "private.rwall", 200));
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
  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(WALL_PROGRAM, {});
  QVERIFY(first.waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(
      QFileInfo::exists(runtime.filePath("retaining_wall-" + QString::number(::getuid()))), 20000);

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

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
