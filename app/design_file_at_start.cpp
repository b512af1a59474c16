#include "app/design_file_at_start.h"

#include <QString>
#include <cstdio>

#include "program_version.h"

// Extension point: reading design files replaces this body. Until then the
// window opens with its defaults and says why the file was left alone.
void OpenDesignFileAtStart(MainWindow& /*window*/, const QString& path) {
  std::fprintf(stderr, "%s: opening design files is not available in this build; %s not opened\n",
               kProgramName, qPrintable(path));
}
