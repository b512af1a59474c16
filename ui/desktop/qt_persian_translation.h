#pragma once

// Loads Qt's own Persian translation (Debian's qt6-translations-l10n), so
// that Qt's dialogs (files, message boxes) speak Persian and run right to
// left. Returns whether it was found. Call once, before any window is made.
bool LoadQtPersianTranslation();
