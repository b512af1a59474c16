#include "app/batch_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
// the end is atomic, with the permissions of the file it replaces, or those
// a new file gets from the umask.
struct PartialFile {
  std::string path;
  bool made = false;

  explicit PartialFile(const std::string& target) : path(target + ".partial-XXXXXX") {
    const int fd = mkstemp(path.data());
    if (fd < 0) return;
    struct stat earlier {};
    if (::stat(target.c_str(), &earlier) == 0) {
      fchmod(fd, earlier.st_mode & 07777);
    } else {
      const mode_t mask = umask(0);
      umask(mask);
      fchmod(fd, 0666 & ~mask);
    }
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

// Where the results go: a link is followed, so that the file it names gets
// them and the link stays.
std::string ResolvedTarget(const std::string& results) {
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(results, error);
  return error ? results : resolved.string();
}

// A device or a pipe (/dev/null, /dev/stdout, a FIFO) is written straight:
// renaming a file over it would put a plain file in its place.
bool IsSpecialFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// Designs the stations into `path`; a failure names the results file as the
// user named it.
int WriteResults(std::istream& in, const std::string& stations, const std::string& path,
                 const std::string& results, const BatchOptions& options) {
  BatchFailure failure;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return Refuse(results, std::string("cannot be written: ") + std::strerror(errno));
  if (!RunBatch(in, out, options, failure)) {
    return Refuse(stations + ":" + std::to_string(failure.line), failure.problem);
  }
  out.close();
  if (!out) return Refuse(results, "cannot be written");
  return 0;
}

}  // namespace

int RunBatchCommand(const CommandLine& line) {
  const std::string stations = QFile::encodeName(line.stationsFile).toStdString();
  std::ifstream in(stations, std::ios::binary);
  if (!in) return Refuse(stations, std::string("cannot be read: ") + std::strerror(errno));
  const BatchOptions options{line.smallestK, line.check, line.design};

  if (line.resultsFile.isEmpty()) {
    BatchFailure failure;
    std::ios::sync_with_stdio(false);
    if (!RunBatch(in, std::cout, options, failure)) {
      std::cout.flush();
      return Refuse(stations + ":" + std::to_string(failure.line), failure.problem);
    }
    return 0;
  }

  const std::string results = QFile::encodeName(line.resultsFile).toStdString();
  std::error_code error;
  if (std::filesystem::equivalent(stations, results, error)) {
    return Refuse(results, "is the stations file itself; name another file for the results");
  }
  const std::string target = ResolvedTarget(results);
  if (IsSpecialFile(target)) return WriteResults(in, stations, target, results, options);
  PartialFile partial(target);
  if (!partial.made) {
    return Refuse(results, std::string("cannot be written: ") + std::strerror(errno));
  }
  if (const int status = WriteResults(in, stations, partial.path, results, options); status != 0) {
    return status;
  }
  if (!partial.Keep(target)) {
    return Refuse(results, std::string("cannot be written: ") + std::strerror(errno));
  }
  return 0;
}
