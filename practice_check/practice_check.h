#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_record.h"
#include "design/number_text.h"
#include "practice_check/check_data.h"
#include "practice_check/check_data_reading.h"
#include "practice_check/check_types.h"

// The check to current practice: a second, independent check of the wall as
// it will be built, beside the method's own run and never writing a box of
// the main window. It takes the run's data (the ten numbers in single
// precision, q in double), the run's single-precision Htot and its
// unrounded B and t, the dimensions and data the engineer set, and checks
// stability to IBC 2021 §1807.2.3 and the stem, heel, toe and shear key to
// ACI 318-19 strength design, every check at once. One computation for the
// details window, the report, the design file and the batch.

// The check of the wall of `record` with the data `texts` (kCheckData order,
// empty for a default; numbers in the window's grammar of `format`). The
// formulas carry the user's separator; with CheckFormulas::Omitted every
// row's formula is empty and all else is the same. Never throws.
PracticeCheck CheckToCurrentPractice(const DesignRecord& record, const CheckDataTexts& texts,
                                     const NumberFormat& format,
                                     CheckFormulas formulas = CheckFormulas::Written);

// The same check with dimensions given as figures, m, in place of their
// texts (each NaN of `dimensions` keeps its text's, or the method's): the
// design search checks many walls of one set of data.
PracticeCheck CheckToCurrentPractice(const DesignRecord& record, const CheckDataTexts& texts,
                                     const SetDimensions& dimensions, const NumberFormat& format,
                                     CheckFormulas formulas);

// The same with the data already read from `texts` (ReadCheckData of the
// same record): a search reads them once for the many walls it tries.
PracticeCheck CheckToCurrentPractice(const DesignRecord& record, const CheckDataTexts& texts,
                                     const CheckDataReading& data, const SetDimensions& dimensions,
                                     const NumberFormat& format, CheckFormulas formulas);

// The same check stopped after the wall's stability as a rigid body (the
// static case and the seismic one): its rows up to the last of stability,
// no member, bar or drawing, and the outcome those rows give (Complete when
// none fails). The design search screens a wall with it: a wall that does
// not stand needs no bars. Formulas omitted.
PracticeCheck CheckStabilityToCurrentPractice(const DesignRecord& record,
                                              const CheckDataTexts& texts,
                                              const SetDimensions& dimensions,
                                              const NumberFormat& format);

// The verdicts of the checks of a wall's stability alone, with no row, text
// or figure kept: what CheckStabilityToCurrentPractice's rows say, for a
// search that screens many walls of data already read (`data`, of `texts`).
// Indexed by PracticeCheckId up to the last of stability; NotComputed for a
// check not reached (the seismic ones without an earthquake). Dimensions
// fails where the wall cannot be built or its figures are beyond reach.
struct StabilityScreen {
  std::array<PracticeVerdict, static_cast<std::size_t>(PracticeCheckId::SeismicBearing) + 1>
      verdicts{};
  double sumV = kNotReached;      // t/m, the static case's, without the surcharge's weight
  double eWithout = kNotReached;  // m, its resultant's from the centre, towards the toe positive
  StabilityScreen() { verdicts.fill(PracticeVerdict::NotComputed); }
  // Built, and no check of stability fails.
  bool Stands() const;
};
StabilityScreen ScreenStability(const DesignRecord& record, const CheckDataTexts& texts,
                                const CheckDataReading& data, const SetDimensions& dimensions);
