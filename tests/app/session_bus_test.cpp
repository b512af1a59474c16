// The session bus is connected early only where Qt's screen-reader bridge
// will use it, and as Qt's one default connection, the one the bridge asks
// for. Run by CTest on the offscreen platform and on an Xvfb of its own in a
// session with a bus.

#include "app/session_bus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QTest>
#include <future>

class SessionBusTest : public QObject {
  Q_OBJECT

 private slots:
  void connectsOnlyWhereScreenReadersAreBridged();
};

void SessionBusTest::connectsOnlyWhereScreenReadersAreBridged() {
  std::future<void> bus = ConnectSessionBusMeanwhile();
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    QVERIFY(!bus.valid());
    return;
  }
  QVERIFY(bus.valid());
  bus.get();
  // Already there when the bridge asks: Qt's default connection, looked up
  // by its name without making one, not a connection of its own beside it.
  QVERIFY(QDBusConnection(QStringLiteral("qt_default_session_bus")).isConnected());
  QCOMPARE(QDBusConnection::sessionBus().name(), QString("qt_default_session_bus"));
}

QTEST_MAIN(SessionBusTest)
#include "session_bus_test.moc"
