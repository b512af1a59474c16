#pragma once

#include <QString>
#include <QStringList>

// What the program remembers of its files per user, in QSettings under the
// program's organisation and application names: the folder its file
// dialogs last showed, and the design files last opened or saved, newest
// first. Nothing else is read from settings.
namespace remembered_files {

// The most recent files kept.
inline constexpr int kMostRecent = 8;

// The folder of the last file chosen in a file dialog; "" before any.
QString LastFolder();
void SetLastFolder(const QString& folder);

// Newest first, at most kMostRecent, each once (compared as absolute paths).
QStringList Recent();
void AddRecent(const QString& path);

}  // namespace remembered_files
