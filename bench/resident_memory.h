#pragma once

#include <fstream>
#include <string>

// The resident set of a process in kB, from /proc ("self" or a pid); -1
// when the process is gone.
inline long ResidentKilobytes(const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}
