#include "app/session_bus.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QString>

std::future<void> ConnectSessionBusMeanwhile() {
  // Qt bridges to screen readers over the bus on X11 and Wayland only; the
  // offscreen and other platforms would connect for nothing.
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) return {};
  return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
}
