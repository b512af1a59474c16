#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "design_file/design_file_format.h"

// The design file named on the command line, for a command that makes
// something of it (the report, the schedule, the drawings).
struct CommandDesign {
  QByteArray bytes;  // as saved: the report hashes them
  std::optional<SavedDesign> design;
  QString problem;  // English, for standard error, when there is no design
};

// Reads and checks the whole file; no design file is larger than the
// limit, so more is not read.
CommandDesign ReadCommandDesign(const QString& path);

// A command that cannot do its work: the problem on standard error, after
// the program's name; the status 2.
int RefuseCommand(const QString& problem);

// Without a session (a cron job, a build machine) Qt warns that it has no
// runtime directory; a command never needs one, so the warning is noise on
// standard error, which is for the command's own problems. Call before the
// application is made.
void QuietAboutRuntimeDirectory();
