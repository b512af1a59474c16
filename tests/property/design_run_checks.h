#pragma once

#include <string>
#include <vector>

#include "tests/property/input_case.h"

// What one design run did, judged against the rules that hold for any input.
struct DesignRunVerdict {
  std::vector<std::string> faults;  // empty when the run kept every rule
  bool complete = false;            // reached the end of the sliding stage
  bool shearKey = false;            // and asked for a shear key
  std::string stop;                 // the text that ended an incomplete run
};

// Judges the writes and reads of one press of Command1 on `inputCase`:
// only the run's own boxes written, none of them with nan or inf, each
// message after an empty write of its box, nothing after a stop, a stop with
// exactly the notice that names the first input that is not a number or
// lies outside its physical range, and the boxes of every stage in the
// order of a complete run, each once.
DesignRunVerdict JudgeDesignRun(const InputCase& inputCase, const CaseBoxes& boxes);
