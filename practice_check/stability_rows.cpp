#include "practice_check/stability_rows.h"

#include <cmath>

#include "practice_check/figure_text.h"
#include "practice_check/wall_loads.h"

namespace {

// The cantilever wall: its stem a one-way slab on its footing.
constexpr std::string_view kDimensionsClause = "ACI 318-19 13.3.6";

constexpr std::string_view kNoThrust =
    "رانشی در کار نیست؛ ضریب اطمینان بی‌معناست و کنترل برقرار است";
constexpr std::string_view kResultantLeaves =
    "برآیند نیروها از زیر پی بیرون می‌افتد؛ خاک زیر پی دیوار را نگه نمی‌دارد";
constexpr std::string_view kWithSurchargeGoverns = "با وزن سربار";
constexpr std::string_view kWithoutSurchargeGoverns = "بدون وزن سربار";

std::string F(double value, const NumberFormat& format) { return CheckFigureText(value, format); }

// ">= 1.5" when it holds, "< 1.5" when it fails.
std::string AtLeast(bool holds, double limit, const NumberFormat& format) {
  return std::string(holds ? " >= " : " < ") + F(limit, format);
}
std::string AtMost(bool holds, double limit, const NumberFormat& format) {
  return std::string(holds ? " <= " : " > ") + F(limit, format);
}

PracticeVerdict VerdictOf(bool passes) {
  return passes ? PracticeVerdict::Passed : PracticeVerdict::Failed;
}

PracticeCheckRow Row(PracticeCheckId id, std::string_view word, std::string_view name,
                     std::string_view clause, std::string_view unit) {
  PracticeCheckRow row;
  row.id = id;
  row.word = word;
  row.name = name;
  row.clause = clause;
  row.unit = unit;
  return row;
}

// A least factor of safety against the wall's: demand the least, capacity the wall's.
void FactorSides(PracticeCheckRow& row, double least, double factor) {
  row.demand = least;
  row.capacity = factor;
  if (std::isnan(factor)) {
    row.verdict = PracticeVerdict::Passed;  // no thrust to resist
    row.note = kNoThrust;
    return;
  }
  row.ratio = least / factor;
  row.verdict = VerdictOf(factor >= least);
}

}  // namespace

PracticeCheckRow DimensionsRow(const CheckWall& w, const NumberFormat& format,
                               CheckFormulas formulas) {
  PracticeCheckRow row =
      Row(PracticeCheckId::Dimensions, "dimensions", "ابعاد دیوار", kDimensionsClause, "m");
  row.verdict = PracticeVerdict::Passed;
  if (formulas == CheckFormulas::Omitted) return row;
  row.formula =
      "B = " + F(w.B, format) + ", t = " + F(w.t, format) + ", toe = " + F(w.toe, format) +
      ", heel = B - toe - stem base = " + F(w.heel, format) + ", stem " + F(w.stemTop, format) +
      " / " + F(w.stemBase, format) + ", hs = Htot - t = " + F(w.stemHeight, format);
  if (w.HasKey()) {
    row.formula += ", key " + F(w.keyDepth, format) + " x " + F(w.keyWidth, format);
  }
  return row;
}

PracticeCheckRow RefusedDimensionsRow(const std::string& notice) {
  PracticeCheckRow row =
      Row(PracticeCheckId::Dimensions, "dimensions", "ابعاد دیوار", kDimensionsClause, "m");
  row.verdict = PracticeVerdict::Failed;
  row.note = notice;
  return row;
}

std::vector<PracticeCheckRow> StabilityRows(const StabilityCase& s, const CheckWall& wall,
                                            const CheckSoil& soil, const NumberFormat& format,
                                            CheckFormulas formulas) {
  const bool written = formulas == CheckFormulas::Written;
  std::vector<PracticeCheckRow> rows;
  rows.reserve(4);

  PracticeCheckRow overturning =
      Row(PracticeCheckId::Overturning, "overturning", "واژگونی", kStabilityClause, "");
  FactorSides(overturning, soil.fsOverturningMin, s.FSoverturning);
  if (written) {
    overturning.formula = "FS = MR/MO = " + F(s.sumMR, format) + " / " + F(s.sumMO, format) +
                          " = " + F(s.FSoverturning, format);
  }
  if (written && !std::isnan(s.FSoverturning)) {
    overturning.formula +=
        AtLeast(overturning.verdict == PracticeVerdict::Passed, soil.fsOverturningMin, format);
  }
  rows.push_back(overturning);

  PracticeCheckRow sliding = Row(PracticeCheckId::Sliding, "sliding", "لغزش", kStabilityClause, "");
  FactorSides(sliding, soil.fsSlidingMin, s.FSsliding);
  if (written) {
    sliding.formula = "FS = (mu V + Pp)/H = (" + F(soil.mu, format) + " x " + F(s.sumV, format) +
                      " + " + F(s.passive, format) + ") / " + F(s.sumH, format) + " = " +
                      F(s.FSsliding, format);
  }
  if (written && !std::isnan(s.FSsliding)) {
    sliding.formula +=
        AtLeast(sliding.verdict == PracticeVerdict::Passed, soil.fsSlidingMin, format);
  }
  rows.push_back(sliding);

  // The case of the larger |e| governs the middle third.
  const bool withGovernsE = s.e == s.eWith && s.e != s.eWithout;
  const double V = withGovernsE ? s.sumVWith : s.sumV;
  const double MR = withGovernsE ? s.sumMRWith : s.sumMR;
  const double limitE = wall.B / 6;
  PracticeCheckRow middle = Row(PracticeCheckId::MiddleThird, "middle_third",
                                "یک‌سوم میانی پایه", kBearingClause, "m");
  middle.demand = std::fabs(s.e);
  middle.capacity = limitE;
  middle.ratio = middle.demand / limitE;
  middle.verdict = VerdictOf(middle.demand <= limitE);
  if (written) {
    middle.formula = "e = B/2 - (MR - MO)/V = " + F(wall.B / 2, format) + " - (" + F(MR, format) +
                     " - " + F(s.sumMO, format) + ") / " + F(V, format) + " = " + F(s.e, format) +
                     "; |e| = " + F(middle.demand, format) +
                     AtMost(middle.verdict == PracticeVerdict::Passed, limitE, format) + " = B/6";
  }
  if (soil.q > 0) middle.note = withGovernsE ? kWithSurchargeGoverns : kWithoutSurchargeGoverns;
  rows.push_back(middle);

  PracticeCheckRow bearing =
      Row(PracticeCheckId::Bearing, "bearing", "فشار مجاز خاک زیر پایه", kBearingClause, "kg/cm2");
  bearing.capacity = soil.qa;
  if (s.resultantLeaves) {
    bearing.verdict = PracticeVerdict::Failed;
    bearing.note = kResultantLeaves;
    if (written) bearing.formula = "|e| >= B/2 = " + F(wall.B / 2, format);
  } else {
    const bool withGoverns = s.qmax == s.qmaxWith && s.qmax != s.qmaxWithout;
    const double Vq = withGoverns ? s.sumVWith : s.sumV;
    const double eq = std::fabs(withGoverns ? s.eWith : s.eWithout);
    const double qmaxKg = s.qmax / kTonnesPerSquareMetrePerKgPerSquareCm;
    bearing.demand = qmaxKg;
    bearing.ratio = qmaxKg / soil.qa;
    // qmax <= qa, both in t/m2.
    bearing.verdict = VerdictOf(s.qmax <= soil.qa * kTonnesPerSquareMetrePerKgPerSquareCm);
    if (written) {
      if (eq <= wall.B / 6) {
        bearing.formula = "qmax = V/B (1 + 6|e|/B) = " + F(Vq, format) + " / " + F(wall.B, format) +
                          " x (1 + 6 x " + F(eq, format) + " / " + F(wall.B, format) + ")";
      } else {
        bearing.formula = "qmax = 2V/(3 (B/2 - |e|)) = 2 x " + F(Vq, format) + " / (3 x (" +
                          F(wall.B / 2, format) + " - " + F(eq, format) + "))";
      }
      bearing.formula += " = " + F(s.qmax, format) + " t/m2 = " + F(qmaxKg, format) + " kg/cm2" +
                         AtMost(bearing.verdict == PracticeVerdict::Passed, soil.qa, format) +
                         " = qa";
    }
    if (soil.q > 0) bearing.note = withGoverns ? kWithSurchargeGoverns : kWithoutSurchargeGoverns;
  }
  rows.push_back(bearing);
  return rows;
}
