#pragma once

// The method's checks as one table, in the order the run takes them: for
// each check its name, the relation its stage decides it by, its checked
// value and limit from the run's figures (a limit that is a constant is the
// stage's own constant), and the one function that writes its formula with
// the run's numbers. The details window, the report and the tooltip of the
// message line all read it, so a printed formula is made from the constants
// the arithmetic uses. The rows are made from a run's record on demand.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "design/check_relation.h"
#include "design/number_text.h"
#include "design/stage_result.h"

struct DesignRecord;

enum class CheckId {
  // Each numeric input is a number and lies in its physical range, in reading
  // order; the surcharge is converted after the size-factor gate.
  InputHeight,
  InputUnitWeight,
  InputConcreteStrength,
  InputYieldStress,
  InputAllowablePressure,
  InputFrostDepth,
  InputFrictionAngle,
  InputBaseFriction,
  InputSizeFactor,
  InputCohesion,
  SizeFactor,  // k <= 5
  InputSurcharge,
  ToeLength,    // B x 0.5 - t > 0
  Overturning,  // MR/MO >= 1.5
  MiddleThird,  // |e| <= B/6
  Bearing,      // max(qmax, qmin)/10000 <= qa
  // At each of the five sections: shear vu <= vc, then flexure (a real root
  // 1 - 2 m Rn / fy >= 0, and rho < rhoMax).
  HeelShear,
  HeelFlexure,
  ToeShear,
  ToeFlexure,
  StemHalfShear,
  StemHalfFlexure,
  Stem08Shear,
  Stem08Flexure,
  StemBaseShear,
  StemBaseFlexure,
  Sliding,      // FSs >= 1.5, or a shear key
  MethodLimit,  // a limit of the method that stopped the run (a row only where it did)
};

enum class Verdict { Passed, Failed, NotReached };

struct CheckRow {
  CheckId id;
  Verdict verdict;
  double value = kNotReached;  // the checked side: MR/MO, |e|, vu, rho, ... (NaN when not reached)
  double limit = kNotReached;  // the other side: 1.5, B/6, vc, rhoMax, ...
  bool decidedRun = false;     // the check (or limit) that ended the run
};

// One row per check in the run's order, each with its verdict; a limit of the
// method that stopped the run is a row of its own at the place it did. After
// a stop every later check is NotReached. The sliding check fails exactly
// when the wall needs a shear key (the run still completes).
std::vector<CheckRow> CheckRows(const DesignRecord& record);

// The check's name in Persian ("واژگونی"); an input's row is named by its label's words.
std::string_view CheckName(CheckId id);

// A row's verdict in words, the same in every view: passed, failed, a shear
// key needed (the sliding check that fails), or not reached.
std::string_view VerdictWords(const CheckRow& row);

// The check as a formula with the run's numbers put in, ASCII symbols only
// (">=", "<=", "sqrt", "-"): "MR/MO = 35870 / 4712 = 7.61 >= 1.5". A failed
// check shows the relation that holds ("1.46 < 1.5"); a row not reached
// gives its bare formula ("MR/MO >= 1.5"). A method limit names what had no
// value; an input row names its box's fault.
std::string CheckFormula(const DesignRecord& record, const CheckRow& row,
                         const NumberFormat& format);

// One line for the tooltip of Text6: the figures of the check that decided
// the run, or after a complete run those of the check closest to its limit.
std::string DecidingFigures(const DesignRecord& record, const NumberFormat& format);

// A figure as the views show it: three significant digits, whole numbers
// from 100 up, never an exponent, the user's separator; "—" for a value the
// run did not reach (NaN) or that has no value (an infinity).
std::string FigureText(double value, const NumberFormat& format);

// ---- The table ---------------------------------------------------------------

inline constexpr int kCheckCount = static_cast<int>(CheckId::MethodLimit) + 1;

// Which of its texts a formula function writes.
enum class FormulaForm {
  Bare,     // no numbers, for a row not reached: "MR/MO >= 1.5"
  Short,    // the value against its limit, for a tooltip: "MR/MO = 7.58 >= 1.5"
  Written,  // with the figures it is made of: "MR/MO = 22836 / 3011 = 7.58 >= 1.5"
};

struct CheckEntry {
  CheckId id;
  std::string_view name;         // Persian; empty for an input, named by its box's label
  std::string_view box;          // the input's box, for an input row
  Relation relation;             // value against limit when the check holds
  std::string_view failedWords;  // the verdict when it fails, where not the usual words
  // The row's value and limit from the record, for a row reached.
  void (*sides)(const DesignRecord& record, CheckRow& row);
  // The row's formula in the given form, the numbers in the user's format.
  std::string (*formula)(const DesignRecord& record, const CheckRow& row,
                         const NumberFormat& format, FormulaForm form);
};

// Every check, one entry per CheckId in its order.
const std::array<CheckEntry, kCheckCount>& CheckTable();

// The entry of one check.
const CheckEntry& CheckEntryOf(CheckId id);

// A constant of the method as its formulas print it, whatever the user's
// format: shortest form with a point ("1.5", "0.53", "10000").
std::string ConstantText(double value);
