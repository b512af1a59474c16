#include "ui/desktop/taskbar.h"

#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstring>

#include "ui/desktop/x11_window.h"

void KeepOffTaskbar(QWidget& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform answers to the X11 interface too, without a
  // connection.
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = X11RootOf(connection, id);
  if (root == XCB_WINDOW_NONE) return;
  // A managed window's state is the window manager's: it is asked with a
  // message to the root window. Writing the property before the window is
  // mapped would do the same, but a window manager such as openbox then
  // manages a normal window that it must keep out of the taskbar, and such
  // windows are never given the focus when they appear.
  constexpr uint32_t kAdd = 1;
  AskWindowManager(connection, root, id, X11Atom(connection, "_NET_WM_STATE"),
                   {kAdd, X11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                    X11Atom(connection, "_NET_WM_STATE_SKIP_PAGER"), kFromApplication, 0});
  xcb_flush(connection);
}
