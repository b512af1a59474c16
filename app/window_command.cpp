#include "app/window_command.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <future>

#include "app/command_line.h"
#include "app/design_file_at_start.h"
#include "app/display_platform.h"
#include "app/handed_files.h"
#include "app/session_bus.h"
#include "program_version.h"
#include "report/window_report.h"
#include "single_instance/instance_server.h"
#include "ui/desktop/program_faces.h"
#include "ui/desktop/program_identity.h"
#include "ui/desktop/qt_persian_translation.h"
#include "ui/main_window/main_window.h"

int RunWindowCommand(int& argc, char** argv, const CommandLine& line) {
  // The program already runs for this user on this display: it takes the
  // file and comes to the front, and this start ends without a window.
  // Qt's own -display names the X11 display as DISPLAY does.
  const QString x11 = line.qtDisplay.isEmpty() ? qEnvironmentVariable("DISPLAY") : line.qtDisplay;
  const QString serverName =
      InstanceServerName(HandOverDisplay(x11, qEnvironmentVariable("WAYLAND_DISPLAY")));
  switch (HandToRunningProgram(serverName, line.designFile, ReadStartupTokens())) {
    case HandOver::kTaken:
      return 0;
    case HandOver::kBusy:
      // A second program beside a frozen one would split the user's work.
      std::fprintf(stderr,
                   "%s: the program already running on this display did not answer within 2 "
                   "seconds; try again once it answers\n",
                   kProgramName);
      return 1;
    case HandOver::kNoProgram:
      break;
  }
  // Without a display Qt would abort with a page about platform plugins.
  DisplayEnvironment environment = ReadDisplayEnvironment();
  // A platform named on the command line is Qt's to choose, as the
  // variable is.
  if (!line.qtPlatform.isEmpty()) environment.qpaPlatform = line.qtPlatform.toStdString();
  if (!PrepareDisplay(ChooseDisplay(environment))) {
    std::fprintf(stderr,
                 "%s: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not "
                 "set); --report and --batch need none, see --help\n",
                 kProgramName);
    return 1;
  }
  // Before Qt fills its font database: from four faces rather than from
  // every face installed on the system.
  std::future<bool> faces = UseProgramFacesMeanwhile();
  QApplication application(argc, argv);
  // Before the window, whose first label wants the connection; the future
  // is kept until the window stands.
  const std::future<void> bus = ConnectSessionBusMeanwhile();
  faces.wait();
  // Before any window and any setting: the folders of the settings and of
  // the recovery file, the window class and the desktop entry follow.
  SetProgramIdentity();
  LoadQtPersianTranslation();
  MainWindow window;
  ConnectReportActions(window);
  InstanceServer server;
  server.Listen(serverName);
  OpenHandedFiles(server, window);
  if (!line.designFile.isEmpty()) OpenDesignFileAtStart(window, line.designFile);
  window.ShowCentred();
  // Once the window stands: the question stands over it.
  QTimer::singleShot(0, &window, [&window] { window.OfferRecovery(); });
  return QApplication::exec();
}
