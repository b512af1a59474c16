#pragma once

#include <string>
#include <vector>

#include "design/number_text.h"
#include "practice_check/check_types.h"

// The check's calculation sheet: how each of its figures comes about, from
// the check's own figures and the constants its arithmetic uses. The earth
// pressure's coefficients with their values put in, a table of the forces
// of each case with their arms and moments and the sums under it, and each
// member's section, effective depth, governing combination and the
// formulas of its rows, the spacing of every set of bars and the
// development of its bars. Generic over the check's loads and rows: a load
// or a row the check adds appears without a change here. Texts, not Qt:
// the report and the details window show them alike.

// A table of the sheet: headers and rows of cells, the first cell the
// name (Persian), the others figures (ASCII, the user's separator).
struct DerivationTable {
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
};

// One line: a Persian label (may be empty) and an ASCII formula (may be
// empty), with the clause it follows where it has one.
struct DerivationLine {
  std::string label;
  std::string formula;
  std::string clause;
};

// One part of the sheet under its heading: lines, then a table, then more lines.
struct DerivationPart {
  std::string heading;  // Persian
  std::vector<DerivationLine> lines;
  DerivationTable table;  // no headers: none
  std::vector<DerivationLine> after;
};

// The sheet of `check`; empty where the check has no figure (a refusal, or
// not reached).
std::vector<DerivationPart> DeriveCheck(const PracticeCheck& check, const NumberFormat& format);
