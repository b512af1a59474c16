#pragma once

#include <istream>
#include <ostream>
#include <string>

// Designs a table of stations: reads the CSV of walls from `in` (a header
// row naming the eleven design data, then one wall a row) and writes to
// `out` every input cell as it was, then the results of each wall. Rows
// are read, designed and written one at a time.
struct BatchOptions {
  bool smallestK = false;  // add the column smallest_k
  bool check = false;      // check each wall to current practice too: its columns before notice
  bool design = false;     // design each wall to current practice: its columns before notice
};

// Where a table could not be read: `line` of the input, and what is wrong.
// Rows before it have been written to `out`.
struct BatchFailure {
  long line = 0;
  std::string problem;  // English, for standard error
};

// true when the whole table was designed; else `failure` says why.
bool RunBatch(std::istream& in, std::ostream& out, const BatchOptions& options,
              BatchFailure& failure);
