// Which display the window asks Qt for, from the environment alone: a
// Wayland session with XWayland gets xcb, so that the frameless window is
// placed and kept off the taskbar as on X11; no display at all is caught
// before Qt aborts.

#include "app/display_platform.h"

#include <QTest>
#include <optional>
#include <string>

Q_DECLARE_METATYPE(DisplayChoice)

namespace {

// A null array stands for a variable that is not set, an empty one for a
// variable set to "".
std::optional<std::string> Value(const QByteArray& text) {
  if (text.isNull()) return std::nullopt;
  return text.toStdString();
}

const QByteArray unset;

}  // namespace

class DisplayPlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void choosesFromTheEnvironment_data();
  void choosesFromTheEnvironment();
  void xcbIsAskedForThroughQtsOwnVariable();
};

void DisplayPlatformTest::choosesFromTheEnvironment_data() {
  QTest::addColumn<QByteArray>("qpaPlatform");
  QTest::addColumn<QByteArray>("display");
  QTest::addColumn<QByteArray>("waylandDisplay");
  QTest::addColumn<QByteArray>("sessionType");
  QTest::addColumn<DisplayChoice>("expected");
  using C = DisplayChoice;

  QTest::newRow("X11 session") << unset << QByteArray(":0") << unset << QByteArray("x11")
                               << C::kQtDefault;
  QTest::newRow("X11, no session type")
      << unset << QByteArray(":0") << unset << unset << C::kQtDefault;
  QTest::newRow("Wayland session with XWayland")
      << unset << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << C::kXcb;
  QTest::newRow("Wayland socket only, XWayland display")
      << unset << QByteArray(":1") << QByteArray("wayland-0") << unset << C::kXcb;
  QTest::newRow("Wayland session type only, XWayland display")
      << unset << QByteArray(":1") << unset << QByteArray("wayland") << C::kXcb;
  QTest::newRow("Wayland without XWayland: left to Qt")
      << unset << unset << QByteArray("wayland-0") << QByteArray("wayland") << C::kQtDefault;
  QTest::newRow("the user's platform wins over a Wayland session")
      << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
      << QByteArray("wayland") << C::kQtDefault;
  QTest::newRow("offscreen without any display")
      << QByteArray("offscreen") << unset << unset << unset << C::kQtDefault;
  QTest::newRow("no display") << unset << unset << unset << unset << C::kNoDisplay;
  QTest::newRow("no display in a Wayland session")
      << unset << unset << unset << QByteArray("wayland") << C::kNoDisplay;
  QTest::newRow("text console") << unset << unset << unset << QByteArray("tty") << C::kNoDisplay;
  QTest::newRow("empty variables count as unset")
      << QByteArray("") << QByteArray("") << QByteArray("") << QByteArray("") << C::kNoDisplay;
  QTest::newRow("empty platform, Wayland session")
      << QByteArray("") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland")
      << C::kXcb;
}

void DisplayPlatformTest::choosesFromTheEnvironment() {
  QFETCH(QByteArray, qpaPlatform);
  QFETCH(QByteArray, display);
  QFETCH(QByteArray, waylandDisplay);
  QFETCH(QByteArray, sessionType);
  QFETCH(DisplayChoice, expected);
  const DisplayEnvironment environment{Value(qpaPlatform), Value(display), Value(waylandDisplay),
                                       Value(sessionType)};
  QCOMPARE(ChooseDisplay(environment), expected);
}

void DisplayPlatformTest::xcbIsAskedForThroughQtsOwnVariable() {
  qunsetenv("QT_QPA_PLATFORM");
  qputenv("DISPLAY", ":7");
  qputenv("XDG_SESSION_TYPE", "wayland");
  qunsetenv("WAYLAND_DISPLAY");
  const DisplayChoice choice = ChooseDisplay(ReadDisplayEnvironment());
  QCOMPARE(choice, DisplayChoice::kXcb);
  QVERIFY(PrepareDisplay(choice));
  QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));

  qunsetenv("QT_QPA_PLATFORM");
  qunsetenv("DISPLAY");
  qunsetenv("XDG_SESSION_TYPE");
  QVERIFY(!PrepareDisplay(ChooseDisplay(ReadDisplayEnvironment())));
  QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

QTEST_APPLESS_MAIN(DisplayPlatformTest)
#include "display_platform_test.moc"
