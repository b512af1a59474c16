#include "app/display_platform.h"

#include <cstdlib>

namespace {

bool IsSet(const std::optional<std::string>& variable) {
  return variable.has_value() && !variable->empty();
}

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment) {
  if (IsSet(environment.qpaPlatform)) return DisplayChoice::kQtDefault;
  const bool x11 = IsSet(environment.display);
  const bool wayland = IsSet(environment.waylandDisplay) || (environment.sessionType.has_value() &&
                                                             *environment.sessionType == "wayland");
  if (x11 && wayland) return DisplayChoice::kXcb;
  if (x11 || IsSet(environment.waylandDisplay)) return DisplayChoice::kQtDefault;
  return DisplayChoice::kNoDisplay;
}

DisplayEnvironment ReadDisplayEnvironment() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_SESSION_TYPE")};
}

bool PrepareDisplay(DisplayChoice choice) {
  switch (choice) {
    case DisplayChoice::kQtDefault:
      return true;
    case DisplayChoice::kXcb:
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      return true;
    case DisplayChoice::kNoDisplay:
      return false;
  }
  return false;
}
