#pragma once

// The names the program is known by on the desktop, set once at start,
// before any window or setting: the organisation and application names
// (the folders of QSettings and QStandardPaths, and the X11 window class,
// which the desktop entry's StartupWMClass names) and the desktop entry's
// own name (the Wayland app id, the startup notification).
inline constexpr const char* kProgramOrganisation = "cantilever-wall-designer";
inline constexpr const char* kProgramApplication = "cantilever-wall-designer";
inline constexpr const char* kProgramDesktopEntry =
    "io.github.cantilever_wall_designer.CantileverWallDesigner";

void SetProgramIdentity();
