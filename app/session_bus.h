#pragma once

#include <future>

// Connects Qt to the user's session bus in a thread of its own. Qt's
// accessibility bridge asks for that connection at the window's first
// label and waits for it: a few milliseconds of round trips with a bus,
// 10 to 25 ms when Qt has to launch one through dbus-launch. Begun as soon
// as the application stands, most of that wait overlaps with making the
// window. The connection is Qt's one session bus, as the bridge would have
// made it. Nothing is begun (an empty future) on a platform without that
// bridge.
std::future<void> ConnectSessionBusMeanwhile();
