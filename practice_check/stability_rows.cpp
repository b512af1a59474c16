#include "practice_check/stability_rows.h"

#include <cmath>

#include "practice_check/bearing_capacity.h"
#include "practice_check/figure_text.h"
#include "practice_check/stability_verdicts.h"
#include "practice_check/wall_loads.h"

namespace {

// The cantilever wall: its stem a one-way slab on its footing.
constexpr std::string_view kDimensionsClause = "ACI 318-19 13.3.6";

constexpr std::string_view kNoThrust =
    "رانشی در کار نیست؛ ضریب اطمینان بی‌معناست و کنترل برقرار است";
constexpr std::string_view kResultantLeaves =
    "برآیند نیروها از زیر پی بیرون می‌افتد؛ خاک زیر پی دیوار را نگه نمی‌دارد";
constexpr std::string_view kBackfillUnstable =
    "با این شیب خاکریز و این ضریب زلزله، معادله مونونوبه-اوکابه جوابی ندارد و خاکریز در زلزله ناپایدار است؛ شیب خاکریز یا kh را کمتر کنید";
constexpr std::string_view kWithSurchargeGoverns = "با وزن سربار";
constexpr std::string_view kFoundationAsGiven = "خاک زیر پی چنان که داده شده گرفته شد (نه زیر آب)";
constexpr std::string_view kBearingCapacityName = "ظرفیت باربری خاک زیر پایه";
constexpr std::string_view kBearingCapacitySeismicName = "ظرفیت باربری خاک زیر پایه در زلزله";
constexpr std::string_view kWithoutSurchargeGoverns = "بدون وزن سربار";

using F = FormulaText::Figure;

// ">= 1.5" when it holds, "< 1.5" when it fails.
void AtLeast(FormulaText& text, bool holds, double limit) {
  text << (holds ? " >= " : " < ") << F{limit};
}
void AtMost(FormulaText& text, bool holds, double limit) {
  text << (holds ? " <= " : " > ") << F{limit};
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
void FactorSides(PracticeCheckRow& row, double least, double factor, bool holds) {
  row.demand = least;
  row.capacity = factor;
  row.verdict = VerdictOf(holds);
  if (std::isnan(factor)) {
    row.note = kNoThrust;  // no thrust to resist
    return;
  }
  row.ratio = least / factor;
}

}  // namespace

PracticeCheckRow DimensionsRow(const CheckWall& w, const NumberFormat& format,
                               CheckFormulas formulas) {
  PracticeCheckRow row =
      Row(PracticeCheckId::Dimensions, "dimensions", "ابعاد دیوار", kDimensionsClause, "m");
  row.verdict = PracticeVerdict::Passed;
  if (formulas == CheckFormulas::Omitted) return row;
  FormulaText text(format);
  text << "B = " << F{w.B} << ", t = " << F{w.t} << ", toe = " << F{w.toe}
       << ", heel = B - toe - stem base = " << F{w.heel} << ", stem " << F{w.stemTop} << " / "
       << F{w.stemBase} << ", hs = Htot - t = " << F{w.stemHeight};
  if (w.frontBatter > 0) {
    text << ", front batter " << F{w.frontBatter}
         << ", back slope = stem base - stem top - batter = " << F{w.BackSlope()};
  }
  if (w.HasKey()) text << ", key " << F{w.keyDepth} << " x " << F{w.keyWidth};
  row.formula = text.Take();
  return row;
}

PracticeCheckRow RefusedDimensionsRow(const std::string& notice) {
  PracticeCheckRow row =
      Row(PracticeCheckId::Dimensions, "dimensions", "ابعاد دیوار", kDimensionsClause, "m");
  row.verdict = PracticeVerdict::Failed;
  row.note = notice;
  return row;
}

namespace {

// What tells the static case's four rows from the seismic case's.
struct CaseRows {
  PracticeCheckId ids[4];
  std::string_view words[4];
  std::string_view names[4];
  std::string_view middleClause;
  std::string_view bearingClause;
  std::string_view eLimit;  // "B/6"
  CaseLimits limits;
};

// The depth of the one passive block: Df when the front's is counted, and
// the key's depth when its passive is counted, m.
double PassiveDepth(const CheckWall& wall, const CheckSoil& soil) {
  return (soil.passiveFront ? soil.Df : 0) +
         (soil.passiveCounted && wall.HasKey() ? wall.keyDepth : 0);
}

std::string_view PassiveDepthWords(const CheckWall& wall, const CheckSoil& soil) {
  const bool key = soil.passiveCounted && wall.HasKey();
  if (!soil.passiveFront) return "key";
  return key ? "Df + key" : "Df";
}

// FS = qu/qmax against its least, qu by the general bearing capacity
// equation for the case that gives the smaller FS.
PracticeCheckRow ComputedBearingRow(const CaseRows& facts, const StabilityCase& s,
                                    const CheckWall& wall, const CheckSoil& soil, bool holds,
                                    const NumberFormat& format, CheckFormulas formulas) {
  const bool seismic = facts.ids[3] == PracticeCheckId::SeismicBearing;
  PracticeCheckRow row =
      Row(facts.ids[3], facts.words[3],
          seismic ? kBearingCapacitySeismicName : kBearingCapacityName, kBearingCapacityClause, "");
  if (s.resultantLeaves) {
    row.demand = facts.limits.fsBearingMin;
    row.verdict = VerdictOf(holds);
    row.note = kResultantLeaves;
    if (formulas == CheckFormulas::Written) {
      row.formula = (FormulaText(format) << "|e| >= B/2 = " << F{wall.B / 2}).Take();
    }
    return row;
  }
  FactorSides(row, facts.limits.fsBearingMin, s.FSbearing, holds);
  if (soil.q > 0)
    row.note = s.bearingWithGoverns ? kWithSurchargeGoverns : kWithoutSurchargeGoverns;
  if (soil.hw > 0) {
    if (!row.note.empty()) row.note += "؛ ";
    row.note += kFoundationAsGiven;
  }
  if (formulas == CheckFormulas::Omitted) return row;
  const BearingCapacity& b = s.bearing;
  const double c = soil.cFoundation * kTonnesPerSquareMetrePerKgPerSquareCm;
  const double e = s.bearingWithGoverns ? s.eWith : s.eWithout;
  const double V = s.bearingWithGoverns ? s.sumVWith : s.sumV;
  const double qmax = s.bearingWithGoverns ? s.qmaxWith : s.qmaxWithout;
  FormulaText text(format);
  text << "Nq = e^(pi tan phi_f) tan^2(45 + phi_f/2) = " << F{b.Nq}
       << ", Nc = " << (soil.phiFoundation > 0 ? "(Nq - 1) cot phi_f = " : "") << F{b.Nc}
       << ", Ngamma = 2 (Nq + 1) tan phi_f = " << F{b.Ngamma} << "; B' = B - 2|e| = " << F{wall.B}
       << " - 2 x " << F{std::fabs(e)} << " = " << F{b.Bprime} << "; "
       << (soil.Df / b.Bprime > 1 ? "atan(Df/B') = " : "Df/B' = ") << F{b.ratio}
       << ", Fqd = 1 + 2 tan phi_f (1 - sin phi_f)^2 Df/B' = " << F{b.Fqd} << ", Fcd = "
       << (soil.phiFoundation > 0 ? "Fqd - (1 - Fqd)/(Nc tan phi_f) = " : "1 + 0.4 Df/B' = ")
       << F{b.Fcd} << ", Fgd = 1; psi = atan(H/V) = atan(" << F{s.sumH} << " / " << F{V}
       << ") = " << F{b.psi} << " deg, Fci = Fqi = (1 - psi/90)^2 = " << F{b.Fci} << ", Fgi = "
       << (soil.phiFoundation > 0
               ? (b.psi >= soil.phiFoundation ? "psi >= phi_f: " : "(1 - psi/phi_f)^2 = ")
               : "")
       << F{b.Fgi} << "; q = gamma_f Df = " << F{soil.gammaFoundation} << " x " << F{soil.Df}
       << " = " << F{b.q}
       << "; qu = c Nc Fcd Fci + q Nq Fqd Fqi + 1/2 gamma_f B' Ngamma Fgd Fgi = " << F{c} << " x "
       << F{b.Nc} << " x " << F{b.Fcd} << " x " << F{b.Fci} << " + " << F{b.q} << " x " << F{b.Nq}
       << " x " << F{b.Fqd} << " x " << F{b.Fqi} << " + 0.5 x " << F{soil.gammaFoundation} << " x "
       << F{b.Bprime} << " x " << F{b.Ngamma} << " x 1 x " << F{b.Fgi} << " = " << F{b.qu}
       << " t/m2; FS = qu/qmax = " << F{b.qu} << " / " << F{qmax} << " = " << F{s.FSbearing};
  if (!std::isnan(s.FSbearing))
    AtLeast(text, row.verdict == PracticeVerdict::Passed, facts.limits.fsBearingMin);
  row.formula = text.Take();
  return row;
}

std::vector<PracticeCheckRow> RowsOf(const CaseRows& facts, const StabilityCase& s,
                                     const CheckWall& wall, const CheckSoil& soil,
                                     const NumberFormat& format, CheckFormulas formulas) {
  const bool written = formulas == CheckFormulas::Written;
  const CaseVerdicts verdicts = VerdictsOf(s, wall, soil, facts.limits);
  std::vector<PracticeCheckRow> rows;
  rows.reserve(4);

  PracticeCheckRow overturning =
      Row(facts.ids[0], facts.words[0], facts.names[0], kStabilityClause, "");
  FactorSides(overturning, facts.limits.fsOverturningMin, s.FSoverturning, verdicts.overturning);
  if (written) {
    FormulaText text(format);
    text << "FS = MR/MO = " << F{s.sumMR} << " / " << F{s.sumMO} << " = " << F{s.FSoverturning};
    if (!std::isnan(s.FSoverturning)) {
      AtLeast(text, overturning.verdict == PracticeVerdict::Passed, facts.limits.fsOverturningMin);
    }
    overturning.formula = text.Take();
  }
  rows.push_back(overturning);

  PracticeCheckRow sliding =
      Row(facts.ids[1], facts.words[1], facts.names[1], kStabilityClause, "");
  FactorSides(sliding, facts.limits.fsSlidingMin, s.FSsliding, verdicts.sliding);
  if (written) {
    FormulaText text(format);
    if (soil.slidingOnSoil) {
      const double cf = soil.cFoundation * kTonnesPerSquareMetrePerKgPerSquareCm;
      text << "FS = (V tan(k1 phi_f) + B k2 c_f + Pp)/H = (" << F{s.sumV} << " x tan(" << F{soil.k1}
           << " x " << F{soil.phiFoundation} << ") + " << F{wall.B} << " x " << F{soil.k2} << " x "
           << F{cf} << " + " << F{s.passive} << ") / " << F{s.sumH} << " = " << F{s.FSsliding};
    } else {
      text << "FS = (mu V + Pp)/H = (" << F{soil.mu} << " x " << F{s.sumV} << " + " << F{s.passive}
           << ") / " << F{s.sumH} << " = " << F{s.FSsliding};
    }
    if (!std::isnan(s.FSsliding)) {
      AtLeast(text, sliding.verdict == PracticeVerdict::Passed, facts.limits.fsSlidingMin);
    }
    if (soil.passiveFront || (s.passive > 0 && soil.cFoundation > 0)) {
      // The one passive block over Df (and the key's depth below it).
      const double Kp = RankineKp(soil.phiFoundation);
      const double cf = soil.cFoundation * kTonnesPerSquareMetrePerKgPerSquareCm;
      const double D = PassiveDepth(wall, soil);
      text << "; Pp = 1/2 Kp gamma_f D^2 + 2 c_f sqrt(Kp) D = 0.5 x " << F{Kp} << " x "
           << F{soil.gammaFoundation} << " x " << F{D} << "^2 + 2 x " << F{cf} << " x sqrt("
           << F{Kp} << ") x " << F{D} << " = " << F{s.passive}
           << ", Kp = tan^2(45 + phi_f/2), D = " << PassiveDepthWords(wall, soil);
    }
    sliding.formula = text.Take();
  }
  rows.push_back(sliding);

  // The case of the larger |e| governs the middle third.
  const bool withGovernsE = s.e == s.eWith && s.e != s.eWithout;
  const double V = withGovernsE ? s.sumVWith : s.sumV;
  const double MR = withGovernsE ? s.sumMRWith : s.sumMR;
  const double limitE = wall.B / facts.limits.eDivisor;
  PracticeCheckRow middle =
      Row(facts.ids[2], facts.words[2], facts.names[2], facts.middleClause, "m");
  middle.demand = std::fabs(s.e);
  middle.capacity = limitE;
  middle.ratio = middle.demand / limitE;
  middle.verdict = VerdictOf(verdicts.middleThird);
  middle.limit = facts.eLimit;
  if (written) {
    FormulaText text(format);
    text << "e = B/2 - (MR - MO)/V = " << F{wall.B / 2} << " - (" << F{MR} << " - " << F{s.sumMO}
         << ") / " << F{V} << " = " << F{s.e} << "; |e| = " << F{middle.demand};
    AtMost(text, middle.verdict == PracticeVerdict::Passed, limitE);
    middle.formula = (text << " = " << middle.limit).Take();
  }
  if (soil.q > 0) middle.note = withGovernsE ? kWithSurchargeGoverns : kWithoutSurchargeGoverns;
  rows.push_back(middle);

  if (soil.bearingComputed) {
    rows.push_back(ComputedBearingRow(facts, s, wall, soil, verdicts.bearing, format, formulas));
    return rows;
  }
  PracticeCheckRow bearing =
      Row(facts.ids[3], facts.words[3], facts.names[3], facts.bearingClause, "kg/cm2");
  const double qaFactor = facts.limits.qaFactor;
  const double qa = qaFactor * soil.qa;  // kg/cm2
  bearing.capacity = qa;
  bearing.limit = qaFactor == 1 ? "qa" : CheckFigureText(qaFactor, format) + " qa";
  bearing.verdict = VerdictOf(verdicts.bearing);
  if (s.resultantLeaves) {
    bearing.note = kResultantLeaves;
    if (written) bearing.formula = (FormulaText(format) << "|e| >= B/2 = " << F{wall.B / 2}).Take();
  } else {
    const bool withGoverns = s.qmax == s.qmaxWith && s.qmax != s.qmaxWithout;
    const double Vq = withGoverns ? s.sumVWith : s.sumV;
    const double eq = std::fabs(withGoverns ? s.eWith : s.eWithout);
    const double qmaxKg = s.qmax / kTonnesPerSquareMetrePerKgPerSquareCm;
    bearing.demand = qmaxKg;
    bearing.ratio = qmaxKg / qa;
    if (written) {
      FormulaText text(format);
      if (eq <= wall.B / 6) {
        text << "qmax = V/B (1 + 6|e|/B) = " << F{Vq} << " / " << F{wall.B} << " x (1 + 6 x "
             << F{eq} << " / " << F{wall.B} << ")";
      } else {
        text << "qmax = 2V/(3 (B/2 - |e|)) = 2 x " << F{Vq} << " / (3 x (" << F{wall.B / 2} << " - "
             << F{eq} << "))";
      }
      text << " = " << F{s.qmax} << " t/m2 = " << F{qmaxKg} << " kg/cm2";
      AtMost(text, bearing.verdict == PracticeVerdict::Passed, qa);
      bearing.formula = (text << " = " << bearing.limit).Take();
    }
    if (soil.q > 0) bearing.note = withGoverns ? kWithSurchargeGoverns : kWithoutSurchargeGoverns;
  }
  rows.push_back(bearing);
  return rows;
}

}  // namespace

std::vector<PracticeCheckRow> StabilityRows(const StabilityCase& s, const CheckWall& wall,
                                            const CheckSoil& soil, const NumberFormat& format,
                                            CheckFormulas formulas) {
  const CaseRows facts{
      {PracticeCheckId::Overturning, PracticeCheckId::Sliding, PracticeCheckId::MiddleThird,
       PracticeCheckId::Bearing},
      {"overturning", "sliding", "middle_third", "bearing"},
      {"واژگونی", "لغزش", "یک‌سوم میانی پایه", "فشار مجاز خاک زیر پایه"},
      kBearingClause,
      kBearingClause,
      "B/6",
      StaticLimits(soil)};
  return RowsOf(facts, s, wall, soil, format, formulas);
}

std::vector<PracticeCheckRow> SeismicStabilityRows(const StabilityCase& s, const CheckWall& wall,
                                                   const CheckSoil& soil,
                                                   const NumberFormat& format,
                                                   CheckFormulas formulas) {
  // The resultant within the middle two thirds in an earthquake.
  const CaseRows facts{
      {PracticeCheckId::SeismicOverturning, PracticeCheckId::SeismicSliding,
       PracticeCheckId::SeismicMiddleThird, PracticeCheckId::SeismicBearing},
      {"seismic_overturning", "seismic_sliding", "seismic_middle_third", "seismic_bearing"},
      {"واژگونی در زلزله", "لغزش در زلزله", "دو سوم میانی پایه در زلزله",
       "فشار مجاز خاک زیر پایه در زلزله"},
      kSeismicMiddleClause,
      kBearingClause,
      "B/3",
      SeismicLimits(soil)};
  return RowsOf(facts, s, wall, soil, format, formulas);
}

PracticeCheckRow SeismicUnstableRow(const NumberFormat& format, const CheckSoil& soil,
                                    CheckFormulas formulas) {
  PracticeCheckRow row = Row(PracticeCheckId::SeismicUnstable, "seismic_unstable",
                             "پایداری خاکریز در زلزله", kMononobeOkabeClause, "deg");
  row.verdict = PracticeVerdict::Failed;
  row.note = kBackfillUnstable;
  if (formulas == CheckFormulas::Written) {
    const double psi = SeismicInertiaAngle(soil.kh, soil.kv);
    FormulaText text(format);
    text << "psi = atan(kh/(1 - kv)) = atan(" << F{soil.kh} << " / (1 - " << F{soil.kv}
         << ")) = " << F{psi} << "; phi - beta - psi = " << F{soil.phi} << " - " << F{soil.beta}
         << " - " << F{psi} << " = " << F{soil.phi - soil.beta - psi} << " < 0";
    row.formula = text.Take();
  }
  return row;
}
