#pragma once

#include <optional>
#include <string>

// What the environment says about the display, before Qt is asked to open
// one. An empty variable counts as unset, as Qt and Xlib read them.
struct DisplayEnvironment {
  std::optional<std::string> qpaPlatform;     // QT_QPA_PLATFORM
  std::optional<std::string> display;         // DISPLAY
  std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
  std::optional<std::string> sessionType;     // XDG_SESSION_TYPE
};

enum class DisplayChoice {
  // Leave the platform to Qt: the user named one, or an X11 session.
  kQtDefault,
  // A Wayland session with XWayland: ask for xcb. The main window is
  // frameless, placed by the program and kept off the taskbar, and a
  // Wayland client may neither place its own top-level window nor set
  // the X11 window states that keep it off the taskbar.
  kXcb,
  // Nothing to show a window on: Qt would abort.
  kNoDisplay,
};

// A pure function of the environment, so that every case can be tested.
DisplayChoice ChooseDisplay(const DisplayEnvironment& environment);

// The process's own environment.
DisplayEnvironment ReadDisplayEnvironment();

// Carries out the choice before the QApplication is made: sets
// QT_QPA_PLATFORM=xcb for kXcb. Returns false for kNoDisplay.
bool PrepareDisplay(DisplayChoice choice);
