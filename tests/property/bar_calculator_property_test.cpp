#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bars/bar_calculator.h"
#include "tests/property/bar_run_checks.h"
#include "tests/property/realistic_inputs.h"

namespace {

constexpr int kCases = 20000;
constexpr std::size_t kFaultsShown = 10;

// Runs Command2 on realistic data, with and without a diameter chosen.
TEST(BarCalculatorProperty, RealisticDataKeepEveryRule) {
  std::mt19937_64 random(20240602);
  std::vector<std::string> faults;
  for (int i = 0; i < kCases && faults.size() < kFaultsShown; ++i) {
    const InputCase inputCase = RealisticCase(random);
    CaseBoxes boxes(inputCase);
    RunBarCalculator(boxes, inputCase.format);
    for (const std::string& fault : JudgeBarCalculator(inputCase, boxes)) {
      faults.push_back(Describe(inputCase) + ": " + fault);
    }
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
