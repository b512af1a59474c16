#include <gtest/gtest.h>

#include <random>
#include <string>

#include "design/design_record.h"
#include "design/design_run.h"
#include "tests/property/design_record_checks.h"
#include "tests/property/design_run_checks.h"
#include "tests/property/realistic_inputs.h"

namespace {

constexpr int kCases = 20000;
constexpr std::size_t kFaultsShown = 10;

// Runs Command1 on realistic data: every run keeps the rules of the message
// lines and the boxes, a complete run writes each of its boxes once in the
// documented order, and the same data give the same writes again, with a
// record that agrees with them.
TEST(DesignRunProperty, RealisticDataKeepEveryRule) {
  std::mt19937_64 random(20240601);
  int complete = 0, shearKeys = 0, stopped = 0;
  std::vector<std::string> faults;
  for (int i = 0; i < kCases && faults.size() < kFaultsShown; ++i) {
    const InputCase inputCase = RealisticCase(random);
    CaseBoxes boxes(inputCase);
    RunDesign(boxes, inputCase.format);
    const DesignRunVerdict verdict = JudgeDesignRun(inputCase, boxes);
    for (const std::string& fault : verdict.faults)
      faults.push_back(Describe(inputCase) + ": " + fault);

    // The same run with its record writes alike, and its record agrees.
    CaseBoxes again(inputCase);
    const DesignRecord record = DesignWall(again, inputCase.format);
    if (again.writes != boxes.writes)
      faults.push_back(Describe(inputCase) + ": a second run wrote otherwise");
    for (const std::string& fault : JudgeDesignRecord(record, again, inputCase.format))
      faults.push_back(Describe(inputCase) + ": " + fault);

    complete += verdict.complete;
    shearKeys += verdict.shearKey;
    stopped += !verdict.complete;
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  // The data must reach every ending, or the rules above were not tried.
  EXPECT_GT(complete, kCases / 20);
  EXPECT_GT(shearKeys, 0);
  EXPECT_GT(stopped, kCases / 20);
}

}  // namespace
