#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bars/bar_calculator.h"
#include "design/design_run.h"
#include "tests/property/bar_run_checks.h"
#include "tests/property/design_run_checks.h"

namespace {

namespace fs = std::filesystem;

// The fuzzer's seeds and every input it ever found at fault, run through the
// same judges here so that a build without clang keeps them fixed.
std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  for (const char* folder : {"seeds", "regressions"}) {
    const fs::path dir = fs::path(WALL_FUZZ_DIR) / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  return files;
}

TEST(FuzzCorpus, EveryFileKeepsEveryRule) {
  const std::vector<fs::path> files = CorpusFiles();
  ASSERT_FALSE(files.empty()) << "no corpus under " << WALL_FUZZ_DIR;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const InputCase inputCase =
        DecodeCase(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());

    CaseBoxes design(inputCase);
    RunDesign(design, inputCase.format);
    for (const std::string& fault : JudgeDesignRun(inputCase, design).faults)
      ADD_FAILURE() << fault;

    CaseBoxes bars(inputCase);
    RunBarCalculator(bars, inputCase.format);
    for (const std::string& fault : JudgeBarCalculator(inputCase, bars)) ADD_FAILURE() << fault;
  }
}

}  // namespace
