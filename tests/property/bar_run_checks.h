#pragma once

#include <string>
#include <vector>

#include "tests/property/input_case.h"

// Judges the writes and reads of one press of Command2 on `inputCase`: only
// Text3, Text4 and Text24 read; no nan or inf; either the spacing of the
// chosen bar, with room between the bars, and both development lengths,
// from sound data only, or one notice whole in Text14 with Text23 and Text13
// emptied, the very notice that the first unsound datum asks for. Returns
// the faults found; none when the press kept every rule.
std::vector<std::string> JudgeBarCalculator(const InputCase& inputCase, const CaseBoxes& boxes);
