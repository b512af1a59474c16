#include "ui/desktop/startup_notice.h"

#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>
#include <cstring>

#include "ui/desktop/x11_window.h"

namespace {

// An X11 client message of format 8 carries 20 bytes.
constexpr int kPieceBytes = 20;

// A value of the protocol's messages: quoted, with its quotes and
// backslashes escaped, where it holds a space, a quote or a backslash.
QByteArray Value(const QString& text) {
  QByteArray value = text.toUtf8();
  if (!value.contains(' ') && !value.contains('"') && !value.contains('\\')) return value;
  value.replace('\\', "\\\\").replace('"', "\\\"");
  return '"' + value + '"';
}

// Ends the notification: the message goes to the root window, where the
// desktop's launcher listens, in pieces, the first marked as the beginning.
void RemoveStartupNotice(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
                         const QString& startupId) {
  const xcb_atom_t begin = X11Atom(connection, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = X11Atom(connection, "_NET_STARTUP_INFO");
  bool first = true;
  for (const QByteArray& piece : StartupRemovalPieces(startupId)) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 8;
    message.window = window;
    message.type = first ? begin : more;
    std::memcpy(message.data.data8, piece.constData(), kPieceBytes);
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                   reinterpret_cast<const char*>(&message));
    first = false;
  }
}

// Asks the window manager to activate `window` as of the launch's time.
void Activate(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
              std::uint32_t time) {
  AskWindowManager(connection, root, window, X11Atom(connection, "_NET_ACTIVE_WINDOW"),
                   {kFromApplication, time, XCB_WINDOW_NONE, 0, 0});
}

}  // namespace

std::vector<QByteArray> StartupRemovalPieces(const QString& startupId) {
  QByteArray text = "remove: ID=" + Value(startupId);
  text.append('\0');
  const qsizetype padded = (text.size() + kPieceBytes - 1) / kPieceBytes * kPieceBytes;
  text.append(QByteArray(padded - text.size(), '\0'));
  std::vector<QByteArray> pieces;
  for (qsizetype at = 0; at < text.size(); at += kPieceBytes)
    pieces.push_back(text.mid(at, kPieceBytes));
  return pieces;
}

std::optional<std::uint32_t> StartupTime(const QString& startupId) {
  static const QRegularExpression time("_TIME(\\d+)$");
  const QRegularExpressionMatch match = time.match(startupId);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const uint value = match.captured(1).toUInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

void ComeToFront(QWidget& window, const QString& startupId, const QString& activationToken) {
  window.raise();
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform answers to the X11 interface too, without a
  // connection.
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) {
    // Qt's Wayland plugin presents a token it finds in the environment the
    // next time a window asks to be activated, and then drops it.
    if (!activationToken.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    window.activateWindow();
    return;
  }
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = X11RootOf(connection, id);
  const std::optional<std::uint32_t> time = StartupTime(startupId);
  if (root == XCB_WINDOW_NONE || !time) {
    window.activateWindow();
  } else {
    Activate(connection, id, root, *time);
  }
  if (root != XCB_WINDOW_NONE && !startupId.isEmpty())
    RemoveStartupNotice(connection, id, root, startupId);
  xcb_flush(connection);
}
