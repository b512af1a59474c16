#pragma once

#include <string>

#include "design/design_record.h"
#include "practice_check/check_types.h"

// Reading the check's data: each text in the window's number grammar (an
// empty text is the default), the option words, and the range of each
// datum. The engineer's dimensions are read here as numbers only; whether
// the wall can be built is the wall's own question (check_wall.h).

// The dimensions the engineer set, m; NaN for each one kept from the
// method's wall.
struct SetDimensions {
  double B = kNotReached;
  double t = kNotReached;
  double toe = kNotReached;
  double stemTop = kNotReached;
  double stemBase = kNotReached;
  double keyDepth = kNotReached;
  double keyWidth = kNotReached;
  double frontBatter = kNotReached;

  // Setting either key dimension drops the method's key.
  bool KeySet() const;
};

struct CheckDataReading {
  CheckSoil soil;       // the method's data as the run read them, and the check's own
  SetDimensions set;    // the engineer's dimensions
  std::string refusal;  // the notice naming the first datum refused; empty when all are read
};

// The data of the check for the run of `record`, which has computed B and t.
CheckDataReading ReadCheckData(const DesignRecord& record, const CheckDataTexts& texts,
                               const NumberFormat& format);
