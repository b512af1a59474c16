// libFuzzer target: whatever the user types into the twelve input boxes, and
// whichever diameter and decimal separator, both buttons keep every rule of
// the boxes and the message lines. A broken rule aborts with the case and
// the rule, so the fuzzer keeps the input as a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bars/bar_calculator.h"
#include "design/design_record.h"
#include "design/design_run.h"
#include "tests/property/bar_run_checks.h"
#include "tests/property/design_record_checks.h"
#include "tests/property/design_run_checks.h"

namespace {

void FailOn(const std::vector<std::string>& faults, const char* button,
            const InputCase& inputCase) {
  if (faults.empty()) return;
  std::fprintf(stderr, "%s on %s:\n", button, Describe(inputCase).c_str());
  for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const InputCase inputCase = DecodeCase(data, size);

  CaseBoxes design(inputCase);
  RunDesign(design, inputCase.format);
  FailOn(JudgeDesignRun(inputCase, design).faults, "Command1", inputCase);
  CaseBoxes recorded(inputCase);
  const DesignRecord record = DesignWall(recorded, inputCase.format);
  std::vector<std::string> faults = JudgeDesignRecord(record, recorded, inputCase.format);
  if (recorded.writes != design.writes) faults.push_back("the run with its record wrote otherwise");
  FailOn(faults, "Command1 with its record", inputCase);

  CaseBoxes bars(inputCase);
  RunBarCalculator(bars, inputCase.format);
  FailOn(JudgeBarCalculator(inputCase, bars), "Command2", inputCase);
  return 0;
}
