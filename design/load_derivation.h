#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/design_record.h"
#include "design/number_text.h"

// The loads of a run derived step by step, as a calculation sheet shows
// them to the engineer who checks it: each quantity with its formula, the
// run's numbers put in, and its value, in the order the run computes them.
// The constants in the formulas are the ones the arithmetic uses; the
// numbers are FigureText's. Made from the record on demand.

struct DerivationRow {
  std::string_view symbol;   // "Ka"
  std::string_view meaning;  // Persian, as the quantities table names it
  std::string_view unit;     // ASCII, "-" for a pure number
  std::string formula;  // "(1 - sin phiRad)/(sin phiRad + 1) = (1 - sin 0.611)/(sin 0.611 + 1)"
  double value = kNotReached;  // NaN where the run did not get this far
  std::string note;            // Persian: the floor of Kg taken, Ps clamped at zero, ...
};

// Ka, gammaKg, Kg, Htot, t, hs, ps, pa, cT, Ps, Pa, MO, L0, Bt, Bmin, B.
std::vector<DerivationRow> LoadDerivation(const DesignRecord& record, const NumberFormat& format);

// One of the four weights with its arm from the heel edge and its moment.
struct WeightRow {
  std::string_view weight;  // "W1"
  std::string_view arm;     // "x1"
  std::string_view meaning;
  std::string weightFormula;  // with the run's numbers
  std::string armFormula;
  double W = kNotReached;       // kg/m
  double x = kNotReached;       // m
  double moment = kNotReached;  // W x, kg.m/m
};

std::vector<WeightRow> WeightsAndArms(const DesignRecord& record, const NumberFormat& format);

// sumW, sumWx, xbar, MR, xR, e: the resultant of the weights and thrusts.
std::vector<DerivationRow> ResultantDerivation(const DesignRecord& record,
                                               const NumberFormat& format);
