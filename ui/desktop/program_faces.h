#pragma once

#include <future>

struct _FcConfig;

// A fontconfig configuration that knows only the program's own faces (see
// ui_fonts.cpp) and the system's rendering defaults for them, or null when
// one of those faces is not installed. The caller owns the reference.
_FcConfig* CreateProgramFaceConfig();

// Makes that configuration fontconfig's current one, before Qt first asks
// fontconfig anything; call it before the QApplication is made. Leaves the
// system's configuration in place and returns false when a face is missing
// or the user has chosen a configuration through FONTCONFIG_FILE or
// FONTCONFIG_PATH.
bool UseProgramFaces();

// The same in a thread of its own, started before the QApplication is made
// and waited for once it stands: making the application asks fontconfig
// nothing (Qt fills its font database when the first font is wanted), so
// the two overlap.
std::future<bool> UseProgramFacesMeanwhile();
