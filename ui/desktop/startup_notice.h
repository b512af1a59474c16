#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

// Brings the running window to the front for a later start, with that
// start's startup notification: on X11 the notification is ended (the
// desktop's busy cursor stops) and the window is activated at the time the
// user launched, which a window manager's focus-stealing prevention
// accepts; on Wayland the activation token is Qt's to present. Without a
// notification the window is raised and activated as Qt does it.
void ComeToFront(QWidget& window, const QString& startupId, const QString& activationToken);

// The parts, as functions of their texts, for the tests.

// The "remove" message of the startup-notification protocol for `startupId`,
// with its NUL, cut into the 20-byte pieces of X11 client messages (the
// last padded with NULs).
std::vector<QByteArray> StartupRemovalPieces(const QString& startupId);

// The X server time of the launch that a startup id carries ("…_TIME1234"),
// or none.
std::optional<std::uint32_t> StartupTime(const QString& startupId);
