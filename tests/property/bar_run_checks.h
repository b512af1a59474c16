#pragma once

#include <string>
#include <vector>

#include "tests/property/input_case.h"

// Judges the writes and reads of one press of Command2 on `inputCase`: only
// Text23, Text14 and Text13 written, no nan or inf, a spacing only from a
// chosen diameter and a sound area, development lengths only from sound
// strengths, and every other text one of the calculator's notices. Returns
// the faults found; none when the press kept every rule.
std::vector<std::string> JudgeBarCalculator(const InputCase& inputCase, const CaseBoxes& boxes);
