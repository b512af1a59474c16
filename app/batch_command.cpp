#include "app/batch_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "batch/batch_run.h"
#include "program_version.h"

namespace {

int Refuse(const std::string& where, const std::string& problem) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgramName, where.c_str(), problem.c_str());
  return 2;
}

// A file of its own beside `target`, so that renaming it over the target at
// the end is atomic, with the permissions a new file gets from the umask.
struct PartialFile {
  std::string path;
  bool made = false;

  explicit PartialFile(const std::string& target) : path(target + ".partial-XXXXXX") {
    const int fd = mkstemp(path.data());
    if (fd < 0) return;
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    made = true;
  }
  ~PartialFile() {
    if (made) std::remove(path.c_str());
  }
  bool Keep(const std::string& target) {
    if (std::rename(path.c_str(), target.c_str()) != 0) return false;
    made = false;
    return true;
  }
};

}  // namespace

int RunBatchCommand(int& /*argc*/, char** /*argv*/, const CommandLine& line) {
  const std::string stations = QFile::encodeName(line.stationsFile).toStdString();
  std::ifstream in(stations, std::ios::binary);
  if (!in) return Refuse(stations, std::string("cannot be read: ") + std::strerror(errno));
  const BatchOptions options{line.smallestK};
  BatchFailure failure;

  if (line.resultsFile.isEmpty()) {
    std::ios::sync_with_stdio(false);
    if (!RunBatch(in, std::cout, options, failure)) {
      std::cout.flush();
      return Refuse(stations + ":" + std::to_string(failure.line), failure.problem);
    }
    return 0;
  }

  const std::string results = QFile::encodeName(line.resultsFile).toStdString();
  PartialFile partial(results);
  if (!partial.made) {
    return Refuse(results, std::string("cannot be written: ") + std::strerror(errno));
  }
  {
    std::ofstream out(partial.path, std::ios::binary | std::ios::trunc);
    if (!out) return Refuse(results, std::string("cannot be written: ") + std::strerror(errno));
    if (!RunBatch(in, out, options, failure)) {
      return Refuse(stations + ":" + std::to_string(failure.line), failure.problem);
    }
    out.close();
    if (!out) return Refuse(results, "cannot be written");
  }
  if (!partial.Keep(results)) {
    return Refuse(results, std::string("cannot be written: ") + std::strerror(errno));
  }
  return 0;
}
