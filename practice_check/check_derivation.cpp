/*
 * Turns a finished PracticeCheck into the worked steps shown to the reader: parts with a heading,
 * formula lines, at most one table and the lines after it. DeriveCheck is the entry. It lists the
 * coefficients and thrusts first, then the forces of the static and seismic cases, then each steel
 * member, then the spacing of the remaining bars. Results are mostly taken from the check as they
 * stand, and only a few intermediate terms are worked out again for display. A figure that is not
 * finite means that it was not reached, so finiteness decides which formula or line appears. The
 * NumberFormat is handed through all the helpers, in part inside Writer.
 */
#include "practice_check/check_derivation.h"

#include <cmath>
#include <string_view>

#include "design/length_units.h"
#include "design/persian_spelling.h"
#include "practice_check/aci_section.h"
#include "practice_check/check_data_reading.h"
#include "practice_check/development_length.h"
#include "practice_check/factored_loads.h"
#include "practice_check/figure_text.h"
#include "practice_check/rankine_pressure.h"
#include "practice_check/stability_checks.h"
#include "practice_check/surface_loads.h"
#include "practice_check/wall_loads.h"

namespace {

using n = FormulaText::Figure;
using k = FormulaText::Constant;

constexpr std::string_view kCoefficientsHeading =
    "ضریب‌های فشار خاک و رانش‌ها";
constexpr std::string_view kStaticHeading =
    "نیروهای حالت ایستا (بارهای بهره‌برداری)";
constexpr std::string_view kSeismicHeading =
    "نیروهای حالت زلزله (بارهای بهره‌برداری)";
constexpr std::string_view kMemberHeading = "طراحی مقطع: ";
// Serves twice: as the heading of the closing part and as the label of the spacing line within a
// member.
constexpr std::string_view kSpacingHeading = "فاصله میلگردها";

constexpr std::string_view kForce = "نیرو";
constexpr std::string_view kKind = "نوع";

constexpr std::string_view kWithoutSurcharge = "بدون وزن سربار";
constexpr std::string_view kWithSurcharge = "با وزن سربار";
constexpr std::string_view kSurchargeApart =
    "وزن سربار فقط در حالت «با وزن سربار» جمع می‌شود و هرگز در برابر واژگونی و لغزش مقاومت نمی‌کند";
constexpr std::string_view kUpliftNote =
    "برکنش آب از جمع نیروهای قائم کم می‌شود و لنگر آن واژگون‌کننده است";
constexpr std::string_view kSeismicWeights = "وزن‌ها در حالت زلزله ضرب در";
constexpr std::string_view kResultantLeaves =
    "برآیند از زیر پی بیرون می‌افتد: فشار خاک زیر پی محاسبه نمی‌شود";
constexpr std::string_view kGoverning = "ترکیب بار حاکم";
constexpr std::string_view kSection = "مقطع";
// The label spells out a 16 mm bar, while Member prints kAssumedHalfBar next to it, so the two
// have to change together.
constexpr std::string_view kDepth = "عمق مؤثر (نیم قطر میلگرد 16 میلیمتری فرض شد)";
constexpr std::string_view kNoFigureBecause = "بی‌رقم: ";
constexpr PersianWords kLoadTerm("بار");
constexpr PersianWords kFactor("ضریب");
constexpr PersianWords kSumOfTerms("جمع");
constexpr PersianWords kShearSection("مقطع برش");
constexpr PersianWords kShearStem("در فاصله d بالای پایه دیوار (روی پی)");
constexpr PersianWords kShearHeel(
    "در بر پشت دیوار: واکنش خاک زیر پاشنه در آن کشش می‌دهد و مقطع در فاصله d گرفته نمی‌شود");
constexpr PersianWords kShearToe("در فاصله d از بر جلوی دیوار");
constexpr PersianWords kShearKey("در ریشه دندانه: همه فشار مقاوم خاک");

// Holds the format by reference, so a Writer must not outlive the NumberFormat it was built from.
struct Writer {
  const NumberFormat& format;

  std::string Figure(double value) const { return CheckFigureText(value, format); }
  // A cell: empty for a zero contribution, else the figure.
  std::string Cell(double value) const { return value == 0 ? std::string() : Figure(value); }
};

// ---- The coefficients and the thrusts --------------------------------------------

std::string KaFormula(const PracticeCheck& check, const NumberFormat& format) {
  // The level case has a shorter form of the same coefficient. With b = 0 the general form becomes
  // (1 - sin(phi))/(1 + sin(phi)), which for phi = 30 is 0.5/1.5 = 1/3, the same as tan(30)^2.
  // Only the cosines are worked out here; Ka itself is the check's figure.
  FormulaText text(format);
  const double beta = check.soil.beta;
  const double phi = check.soil.phi;
  if (beta == 0) {
    text << "Ka = tan(45 - phi/2)^2 = tan(45 - " << n{phi} << "/2)^2 = " << n{check.Ka};
  } else {
    const double cb = std::cos(Radians(beta));
    const double cp = std::cos(Radians(phi));
    text << "Ka = cos(b) (cos(b) - sqrt(cos(b)^2 - cos(phi)^2))/(cos(b) + sqrt(cos(b)^2 - "
            "cos(phi)^2)), b = "
         << n{beta} << ", phi = " << n{phi} << ": cos(b) = " << n{cb} << ", cos(phi) = " << n{cp}
         << ": Ka = " << n{check.Ka};
  }
  return text.Take();
}

// The coefficient the pressures take: at rest K0, else Ka.
bool AtRest(const PracticeCheck& check) { return std::isfinite(check.K0); }
// The symbol and the figure both hang on the same test of K0, so a formula cannot name one
// coefficient and print the other.
std::string_view KSymbol(const PracticeCheck& check) { return AtRest(check) ? "K0" : "Ka"; }
double KInUse(const PracticeCheck& check) { return AtRest(check) ? check.K0 : check.Ka; }

// Called only when K0 is finite. For phi = 30 and a level backfill the line works out as (1 -
// 0.5)(1 + 0) = 0.5.
std::string K0Formula(const PracticeCheck& check, const NumberFormat& format) {
  FormulaText text(format);
  text << "K0 = (1 - sin(phi))(1 + sin(b)) = (1 - sin(" << n{check.soil.phi} << "))(1 + sin("
       << n{check.soil.beta} << ")) = " << n{check.K0};
  return text.Take();
}

// States the method without the wall's figures; ThrustFormula puts the numbers in, under the two
// increments.
std::string WoodFormula(const NumberFormat& format) {
  FormulaText text(format);
  text << "Wood: dP = kh gamma H'^2 at " << k{kIncrementHeight}
       << " H', horizontal; a surcharge kh q H' at H'/2 (a wall that cannot yield)";
  return text.Take();
}

// A strip's or a line load's thrust on the plane through the heel's end.
void SurfaceLoadFormula(FormulaText& text, const SurfaceLoadPressure& p, const WallLoad& load) {
  // Appends to the caller's text rather than returning one, since ThrustFormula goes on writing
  // after it. The load gives the arm y, and the pressure record gives the geometry.
  if (p.kind == SurfaceLoadPressure::Kind::Strip) {
    text << "P = int_0^H' (2q/pi)(beta_s - sin(beta_s) cos(2 alpha)) dz, theta1 = atan(a/z), "
            "theta2 = atan((a + b)/z), beta_s = theta2 - theta1, alpha = theta1 + beta_s/2; q = "
         << n{p.load} << " t/m2, b = " << n{p.b} << " m, a = " << n{p.a} << " m, H' = " << n{p.H};
  } else {
    // The ratio m picks the line load's formula: up to kLineNearLimit the pressure no longer
    // depends on m, beyond it the general form holds. The closed form in brackets is that integral
    // over the full height, so m = 0.5 there gives 0.64/1.25 = 0.512 Q.
    const double m = p.a / p.H;
    text << "m = a/H' = " << n{p.a} << " / " << n{p.H} << " = " << n{m}
         << (m <= kLineNearLimit
                 ? ": P = int_0^H' 0.20 (Q/H') n/(0.16 + n^2)^2 dz"
                 : ": P = int_0^H' 1.28 (Q/H') m^2 n/(m^2 + n^2)^2 dz (= 0.64 Q/(m^2 + 1))")
         << ", n = z/H', Q = " << n{p.load} << " t/m";
  }
  text << " (adaptive Simpson, " << k{kSurfaceLoadTolerance}
       << " relative); y = int sigma (H' - z) dz / P = " << n{load.y} << " m";
}

std::string KaeFormula(const PracticeCheck& check, const NumberFormat& format) {
  const CheckSoil& s = check.soil;
  FormulaText text(format);
  // psi turns the two seismic coefficients into one tilt of gravity. With kh = 0.2 and kv = 0 the
  // ratio is 0.2, an angle of about 11.3 degrees.
  const double psi = SeismicInertiaAngle(s.kh, s.kv);
  text << "psi = atan(kh/(1 - kv)) = atan(" << n{s.kh} << "/(1 - " << n{s.kv} << ")) = " << n{psi}
       << ", theta = 0 (vertical plane through the heel end), delta = b = " << n{s.beta}
       << ": KAE = cos(phi - psi)^2/(cos(psi) cos(delta + psi) (1 + sqrt(sin(phi + delta) "
          "sin(phi - b - psi)/(cos(delta + psi) cos(b))))^2), phi = "
       << n{s.phi};
  // A negative phi - b - psi would put a negative number under the root, so the line ends before
  // any KAE is printed. With phi = 30 and psi = 11.3, a slope of 10 leaves 8.7, but a slope of 20
  // gives -1.3. DeriveCheck omits the seismic forces in the same case.
  if (check.seismicUnstable) return (text << ": phi - b - psi < 0, no solution").Take();
  text << ": KAE = " << n{check.KAE};
  return text.Take();
}

// Each case writes the formula and the figures put into it, and the common tail adds the resulting
// P. A new case must therefore end where " = P t/m" can follow. The surfaceIndex matters only to a
// SurfaceLoad.
std::string ThrustFormula(const WallLoad& load, const PracticeCheck& check,
                          const NumberFormat& format, std::size_t surfaceIndex) {
  const CheckSoil& s = check.soil;
  const std::string_view K = KSymbol(check);
  const double Kv = KInUse(check);
  const double Hp = check.Hvirtual;
  // The load carries its two components, and the formulas give the inclined resultant: H = 4 and V
  // = 3 print as P = 5.
  const double P = std::hypot(load.H, load.V);
  FormulaText text(format);
  switch (load.kind) {
    case LoadKind::Earth:
      // A finite crackDepth is tested before the water and so decides the formula. Ka is named
      // outright here because ReadCheckData refuses a tension crack together with at-rest pressure
      // or a sloping backfill.
      if (std::isfinite(check.crackDepth)) {
        text << "P = (sigma(z0) + sigma(H'))/2 (H' - z0), sigma(z) = Ka (gamma z + q) - 2 c "
                "sqrt(Ka), z0 = "
             << n{check.crackDepth} << " m";
      } else if (s.hw > 0) {
        // Three terms: the triangle above the water, the constant pressure it passes down through
        // hw, and the triangle of the submerged soil. With K = 1/3, gamma = 1.8, H' = 5, hw = 2
        // and a submerged weight of 1, they are 2.7 + 3.6 + 0.67 = 6.97 t/m. The water's own
        // thrust is a separate load.
        text << "P = " << K << " gamma (H' - hw)^2/2 + " << K << " gamma (H' - hw) hw + " << K
             << " gamma' hw^2/2 = " << n{Kv} << " x " << n{s.gamma} << " x " << n{Hp - s.hw}
             << "^2/2 + " << n{Kv} << " x " << n{s.gamma} << " x " << n{Hp - s.hw} << " x "
             << n{s.hw} << " + " << n{Kv} << " x " << n{s.gammaSat - kWaterWeight} << " x "
             << n{s.hw} << "^2/2";
      } else {
        text << "P = " << K << " gamma H'^2/2 = " << n{Kv} << " x " << n{s.gamma} << " x " << n{Hp}
             << "^2/2";
      }
      break;
    case LoadKind::SurfaceLoad:
      // An index past the end of check.surfaceLoads writes no formula, which keeps the access
      // within the vector; the tail still prints P.
      if (surfaceIndex < check.surfaceLoads.size())
        SurfaceLoadFormula(text, check.surfaceLoads[surfaceIndex], load);
      break;
    case LoadKind::Surcharge:
      text << "P = " << K << " q H' = " << n{Kv} << " x " << n{s.q} << " x " << n{Hp};
      break;
    case LoadKind::EarthIncrement:
      // This break leaves the switch and not just the if, so the KAE form below is skipped while
      // the common tail still runs.
      if (check.wood) {
        text << "dP = kh gamma H'^2 = " << n{s.kh} << " x " << n{s.gamma} << " x " << n{Hp}
             << "^2, at " << k{kIncrementHeight} << " H' = " << n{load.y} << " m";
        break;
      }
      // Ka is subtracted because the static thrust is already a load of its own, and only the
      // increase belongs here. With gamma = 1.8, H' = 5, kv = 0, KAE = 0.5 and Ka = 0.3 the
      // increment is 22.5 x 0.2 = 4.5 t/m.
      text << "dPAE = gamma H'^2/2 ((1 - kv) KAE - Ka) = " << n{s.gamma} << " x " << n{Hp}
           << "^2/2 x ((1 - " << n{s.kv} << ") x " << n{check.KAE} << " - " << n{check.Ka}
           << "), at " << k{kIncrementHeight} << " H' = " << n{load.y} << " m";
      break;
    case LoadKind::SurchargeIncrement:
      if (check.wood) {
        text << "dPq = kh q H' = " << n{s.kh} << " x " << n{s.q} << " x " << n{Hp};
        break;
      }
      text << "dPq = q H' ((1 - kv) KAE - Ka) = " << n{s.q} << " x " << n{Hp} << " x ((1 - "
           << n{s.kv} << ") x " << n{check.KAE} << " - " << n{check.Ka} << ")";
      break;
    case LoadKind::Water:
      text << "Pw = gamma_w hw^2/2 = " << k{kWaterWeight} << " x " << n{s.hw} << "^2/2";
      break;
    default:
      text << "P";
      break;
  }
  text << " = " << n{P} << " t/m";
  // A purely horizontal thrust equals its H, so the split into components is written only when
  // there is a vertical part.
  if (load.V != 0) {
    text << "; H = P cos(b) = " << n{load.H} << ", V = P sin(b) = " << n{load.V};
  }
  return text.Take();
}

DerivationPart Coefficients(const PracticeCheck& check, const NumberFormat& format) {
  DerivationPart part;
  part.heading = kCoefficientsHeading;
  {
    FormulaText text(format);
    text << "H' = Htot + Lb tan(b) = " << n{check.Hvirtual} << " m";
    part.lines.push_back({"", text.Take(), ""});
  }
  part.lines.push_back({"", KaFormula(check, format), ""});
  if (AtRest(check)) part.lines.push_back({"", K0Formula(check, format), "EN 1997-1 9.5.2"});
  // The two seismic methods exclude each other: with wood set, no KAE line is written, in step
  // with the branches of ThrustFormula.
  if (check.seismicCase && check.wood) {
    part.lines.push_back({"", WoodFormula(format), "AASHTO LRFD 11.6.5.3"});
  } else if (check.seismicCase) {
    part.lines.push_back({"", KaeFormula(check, format), ""});
  }
  if (std::isfinite(check.Kp)) {
    FormulaText text(format);
    text << "Kp = tan(45 + phi/2)^2 = " << n{check.Kp};
    part.lines.push_back({"", text.Take(), ""});
  }
  // Counts the surface loads met so far, to pair each with its entry in check.surfaceLoads. It
  // stands outside both loops so that the count runs on from the first list into the second. Loads
  // ordered Earth, SurfaceLoad, Surcharge, SurfaceLoad give the surface loads indexes 0 and 1. The
  // pairing relies on both vectors keeping the same order.
  std::size_t surface = 0;
  for (const std::vector<WallLoad>* list : {&check.loads, &check.seismicLoads}) {
    for (const WallLoad& load : *list) {
      // ThrustFormula has no case for these kinds, and their figures appear in the force tables
      // instead. A new kind without a thrust formula must be added here, or it gets the bare "P"
      // of the default case.
      if (load.kind == LoadKind::Dead || load.kind == LoadKind::Inertia ||
          load.kind == LoadKind::Uplift || load.kind == LoadKind::SurchargeWeight)
        continue;
      const std::size_t index = load.kind == LoadKind::SurfaceLoad ? surface++ : 0;
      part.lines.push_back({"", ThrustFormula(load, check, format, index), ""});
    }
  }
  return part;
}

// ---- The forces of a case ------------------------------------------------------

DerivationTable ForceTable(const std::vector<const std::vector<WallLoad>*>& lists,
                           double deadFactor, const Writer& w) {
  // Each row must fill the eight columns in the order of these headers. The deadFactor goes to
  // ContributionOf: 1 in the static case, 1 - kv in the seismic one.
  DerivationTable table;
  table.headers = {std::string(kForce),
                   std::string(kKind),
                   "V (t/m)",
                   "x (m)",
                   "V x (" + std::string(kMomentUnit) + ")",
                   "H (t/m)",
                   "y (m)",
                   "H y (" + std::string(kMomentUnit) + ")"};
  for (const std::vector<WallLoad>* list : lists) {
    for (const WallLoad& load : *list) {
      const LoadContribution c = ContributionOf(load, deadFactor);
      // The surcharge's weight is kept in fields of its own, because it counts only in the sums
      // with surcharge. The table shows it in the same V and moment columns as the other loads.
      const double V = load.kind == LoadKind::SurchargeWeight ? c.surchargeV : c.V;
      const double MR = load.kind == LoadKind::SurchargeWeight ? c.surchargeM : c.MR;
      // An arm is shown only beside a force that is not zero; otherwise the row would carry a
      // distance that multiplies nothing.
      table.rows.push_back({std::string(load.name), std::string(KindLetter(load.kind)), w.Cell(V),
                            V != 0 ? w.Figure(load.x) : std::string(), w.Cell(MR), w.Cell(c.H),
                            c.H != 0 ? w.Figure(load.y) : std::string(), w.Cell(c.MO)});
    }
  }
  return table;
}

void SumLines(DerivationPart& part, const StabilityCase& s, double B, bool surcharge,
              const NumberFormat& format) {
  // Takes as parameters only what the surcharge's weight changes. The horizontal sum and the
  // overturning moment are read from the case itself, being the same with and without it.
  const auto lines = [&](std::string_view label, double V, double MR, double e, double qmax,
                         double qmin) {
    FormulaText text(format);
    // x is found back from the check's eccentricity: with B = 3 and e = 0.2 it prints 1.3 m.
    text << "sum V = " << n{V} << " t/m, sum H = " << n{s.sumH} << " t/m, MR = " << n{MR} << " "
         << kMomentUnit << ", MO = " << n{s.sumMO} << " " << kMomentUnit
         << "; x = (MR - MO)/sum V = " << n{B / 2 - e} << " m, e = B/2 - x = " << n{e} << " m";
    if (std::isfinite(qmax)) {
      // Within B/6 the whole base is pressed and the pressure is a trapezium; beyond that it is a
      // triangle over part of the base. With B = 3 and sum V = 12, e = 0.3 gives 4 (1 +- 0.6) =
      // 6.4 and 1.6 t/m2, while e = 0.9 gives 24/(3 x 0.6) = 13.3 t/m2.
      text << (std::fabs(e) <= B / 6 ? "; q = sum V/B (1 +- 6 e/B): qmax = "
                                     : "; |e| > B/6: qmax = 2 sum V/(3 (B/2 - |e|)) = ")
           << n{qmax} << " t/m2 = " << n{qmax / kTonnesPerSquareMetrePerKgPerSquareCm}
           << " kg/cm2, qmin = " << n{qmin}
           << " t/m2 = " << n{qmin / kTonnesPerSquareMetrePerKgPerSquareCm} << " kg/cm2";
      part.after.push_back({std::string(label), text.Take(), ""});
    } else {
      part.after.push_back({std::string(label), text.Take(), ""});
      part.after.push_back({"", "", std::string(kResultantLeaves)});
    }
  };
  lines(kWithoutSurcharge, s.sumV, s.sumMR, s.eWithout, s.qmaxWithout, s.qminWithout);
  if (surcharge) lines(kWithSurcharge, s.sumVWith, s.sumMRWith, s.eWith, s.qmaxWith, s.qminWith);
}

bool HasKind(const std::vector<WallLoad>& loads, LoadKind kind) {
  for (const WallLoad& load : loads) {
    if (load.kind == kind) return true;
  }
  return false;
}

DerivationPart StaticForces(const PracticeCheck& check, const Writer& w) {
  DerivationPart part;
  part.heading = kStaticHeading;
  part.table = ForceTable({&check.loads}, 1, w);
  // One flag governs both the second line of sums and the note explaining it, so neither appears
  // without the other.
  const bool surcharge = HasKind(check.loads, LoadKind::SurchargeWeight);
  SumLines(part, check.stability, check.wall.B, surcharge, w.format);
  if (surcharge) part.after.push_back({std::string(kSurchargeApart), "", ""});
  if (HasKind(check.loads, LoadKind::Uplift))
    part.after.push_back({std::string(kUpliftNote), "", ""});
  return part;
}

DerivationPart SeismicForces(const PracticeCheck& check, const Writer& w) {
  DerivationPart part;
  part.heading = kSeismicHeading;
  {
    FormulaText text(w.format);
    text << "1 - kv = 1 - " << n{check.soil.kv} << " = " << n{1 - check.soil.kv};
    part.lines.push_back({std::string(kSeismicWeights), text.Take(), ""});
  }
  // The seismic loads are increments, so the table lists the static loads too, their weights
  // reduced by the vertical acceleration.
  part.table = ForceTable({&check.loads, &check.seismicLoads}, 1 - check.soil.kv, w);
  SumLines(part, check.seismic, check.wall.B, HasKind(check.loads, LoadKind::SurchargeWeight),
           w.format);
  return part;
}

// ---- Each member ------------------------------------------------------------------

struct MemberRows {
  SteelId steel;
  PracticeCheckId flexure, shear, anchorage;
};

// The key has no anchorage row. Repeating its shear id marks this, and Member tests for the two
// being equal, so a member with a real anchorage row needs an id different from its shear's.
constexpr MemberRows kMemberRows[] = {
    {SteelId::Stem, PracticeCheckId::StemFlexure, PracticeCheckId::StemShear,
     PracticeCheckId::StemAnchorage},
    {SteelId::Heel, PracticeCheckId::HeelFlexure, PracticeCheckId::HeelShear,
     PracticeCheckId::HeelAnchorage},
    {SteelId::Toe, PracticeCheckId::ToeFlexure, PracticeCheckId::ToeShear,
     PracticeCheckId::ToeAnchorage},
    {SteelId::Key, PracticeCheckId::KeyFlexure, PracticeCheckId::KeyShear,
     PracticeCheckId::KeyShear},
};

// A formula takes precedence over a note. A row with only a note gives its reason for having no
// figure, and a row with neither adds nothing.
void RowLines(std::vector<DerivationLine>& lines, const PracticeCheckRow& row) {
  if (!row.formula.empty()) {
    lines.push_back({std::string(row.name), row.formula, std::string(row.clause)});
  } else if (!row.note.empty()) {
    lines.push_back({std::string(row.name) + " — " + std::string(kNoFigureBecause) + row.note, "",
                     std::string(row.clause)});
  }
}

std::string SpacingFormula(const SteelRow& steel, const CheckSoil& soil, bool flexural,
                           const NumberFormat& format) {
  FormulaText text(format);
  // The sign comes from the comparison itself, so a spacing above its limit is printed as such.
  // The flexural flag picks only the factor shown on h; the limit is the one stored in the row, so
  // the caller must pass the flag that fits the row.
  text << steel.bars << ": s = " << n{steel.spacing} << " cm"
       << (steel.spacing <= steel.spacingLimit ? " <= " : " > ") << "min("
       << k{flexural ? kFlexuralSpacingFactor : kShrinkageSpacingFactor} << " h, "
       << k{kMaximumSpacing} << ") = " << n{steel.spacingLimit} << " cm";
  // The finite crackSpacingLimit only signals that crack control applies. CrackSpacing is called
  // again with the same fy and cover to get the intermediate terms, and the spacing is compared
  // with its smax.
  if (flexural && std::isfinite(steel.crackSpacingLimit)) {
    const CrackControlSpacing c = CrackSpacing(soil.fy, steel.cover);
    text << "; fs = " << n{kServiceStressShare} << " fy = " << n{c.fs}
         << " MPa, cc = " << n{steel.cover} << " cm: " << k{kCrackSpacingBase} << " ("
         << k{kCrackStress} << "/fs) - " << k{kCrackCoverFactor} << " cc = " << n{c.byCover}
         << " cm, " << k{kCrackSpacingCap} << " (" << k{kCrackStress} << "/fs) = " << n{c.cap}
         << " cm: s = " << n{steel.spacing} << (steel.spacing <= c.smax ? " cm <= " : " cm > ")
         << n{c.smax} << " cm";
  }
  return text.Take();
}

// Each combination's terms of the member's Mu and Vu, each with its factor
// and its factored value, under a row naming the combination and over a
// row of their sums: the figures the check's Mu and Vu add.
DerivationTable TermTable(const SteelRow& steel, const Writer& w) {
  DerivationTable table;
  // Without combinations the table stays wholly empty, headers included.
  if (steel.combinations.empty()) return table;
  table.headers = {std::string(kLoadTerm),
                   std::string(kKind),
                   std::string(kFactor),
                   "M (" + std::string(kMomentUnit) + ")",
                   "factor x M",
                   "V (t/m)",
                   "factor x V"};
  for (const CombinationTerms& c : steel.combinations) {
    table.rows.push_back({"U = " + c.combination, "", "", "", "", "", ""});
    for (const ForceTerm& term : c.terms) {
      table.rows.push_back({std::string(term.name), std::string(term.letter), w.Figure(term.factor),
                            w.Figure(term.M), w.Figure(term.factor * term.M), w.Figure(term.V),
                            w.Figure(term.factor * term.V)});
    }
    // The sums are the combination's own Mu and Vu, not added up again from the rows above.
    table.rows.push_back({std::string(kSumOfTerms), "", "", "", "Mu = " + w.Figure(c.Mu), "",
                          "Vu = " + w.Figure(c.Vu)});
  }
  return table;
}

// Where each member's Vu is taken (the factored forces' own sections):
// the stem's and the toe's at d from the face they stand on, their support
// in compression (ACI 318-19 9.4.3.2, 13.2.7.2); the heel's at the stem's
// back face, the soil's reaction under it putting that face in tension
// (9.4.3.2 (c)); the key's at its root.
DerivationLine ShearSection(const SteelRow& steel, const NumberFormat& format) {
  FormulaText text(format);
  std::string_view where;
  switch (steel.id) {
    case SteelId::Stem:
      where = kShearStem;
      text << "Vu at d = " << n{steel.d} << " cm above the stem's base";
      break;
    case SteelId::Heel:
      where = kShearHeel;
      text << "Vu at the stem's back face";
      break;
    case SteelId::Toe:
      where = kShearToe;
      text << "Vu at d = " << n{steel.d} << " cm from the stem's front face";
      break;
    // Everything that is not stem, heel or toe is described as the key, so a new SteelId needs its
    // own case before it gets here.
    default:
      where = kShearKey;
      text << "Vu at the key's root";
      break;
  }
  return {std::string(kShearSection) + ": " + std::string(where), text.Take(),
          "ACI 318-19 9.4.3.2, 13.2.7.2"};
}

DerivationPart Member(const PracticeCheck& check, const SteelRow& steel, const MemberRows& ids,
                      const Writer& w) {
  DerivationPart part;
  part.heading = std::string(kMemberHeading) + std::string(steel.name);
  const NumberFormat& format = w.format;
  if (std::isfinite(steel.d)) {
    FormulaText text(format);
    // kAssumedHalfBar is held in metres and scaled to the centimetres of the other terms. With the
    // 0.8 cm of half a 16 mm bar, h = 50 and cover = 7.5 give d = 41.7 cm.
    text << "h = " << n{steel.h} << " cm, cover = " << n{steel.cover} << " cm, d = h - cover - "
         << k{kAssumedHalfBar * kCentimetresPerMetre} << " = " << n{steel.d} << " cm";
    part.lines.push_back({std::string(kDepth), text.Take(), ""});
  }
  part.table = TermTable(steel, w);
  if (std::isfinite(steel.Mu)) {
    FormulaText text(format);
    text << "Mu = " << n{steel.Mu} << " " << kMomentUnit << ", Vu = " << n{steel.Vu}
         << " t/m: U = ";
    // The key is loaded by the soil's passive resistance alone, so there are no combinations to
    // search. Mu/Vu is the arm of that force: Mu = 4 and Vu = 8 put it 0.5 m below the root.
    if (steel.id == SteelId::Key) {
      text << k{kEarthFactor} << " H: Pp = " << n{check.stability.passive}
           << " t/m, Vu = " << k{kEarthFactor} << " Pp = " << n{steel.Vu}
           << " t/m at Mu/Vu = " << n{steel.Mu / steel.Vu} << " m below the key's root";
    } else if (!steel.combinations.empty()) {
      // The blocks worked out above whose sums are the figures that govern:
      // the largest Mu, and the largest |Vu| when another combination's.
      const CombinationTerms* moment = &steel.combinations.front();
      const CombinationTerms* shear = moment;
      for (const CombinationTerms& c : steel.combinations) {
        // Moments are compared with their sign, shears by size, as a shear may act either way. The
        // strict comparisons keep the earlier combination on a tie. For (Mu, Vu) of (10, -8) and
        // (12, 6) the second governs the moment and the first the shear, so both are named.
        if (c.Mu > moment->Mu) moment = &c;
        if (std::fabs(c.Vu) > std::fabs(shear->Vu)) shear = &c;
      }
      text << moment->combination;
      if (shear != moment) text << "; Vu: U = " << shear->combination;
    }
    part.after.push_back({std::string(kGoverning), text.Take(), ""});
  }
  if (const PracticeCheckRow* row = check.RowOf(ids.flexure)) RowLines(part.after, *row);
  if (std::isfinite(steel.Vu)) part.after.push_back(ShearSection(steel, format));
  if (const PracticeCheckRow* row = check.RowOf(ids.shear)) RowLines(part.after, *row);
  if (ids.anchorage != ids.shear) {
    if (const PracticeCheckRow* row = check.RowOf(ids.anchorage)) {
      RowLines(part.after, *row);
      // The lap is built on ld, so it is written only beneath an anchorage row and never on its
      // own.
      if (std::isfinite(steel.lap)) {
        FormulaText text(format);
        text << "Class B: max(" << k{kClassBFactor} << " ld, " << k{kMinimumLap}
             << " cm) = " << n{steel.lap} << " cm";
        part.after.push_back({"", text.Take(), "ACI 318-19 25.5.2.1"});
      }
    }
  }
  if (std::isfinite(steel.spacing)) {
    part.after.push_back({std::string(kSpacingHeading),
                          SpacingFormula(steel, check.soil, true, format),
                          "ACI 318-19 7.7.2.3, 24.3.2"});
  }
  return part;
}

DerivationPart ShrinkageSpacing(const PracticeCheck& check, const Writer& w) {
  DerivationPart part;
  part.heading = kSpacingHeading;
  for (const SteelRow& steel : check.steel) {
    // Rows with a finite Mu are flexural bars, whose spacing Member writes with the flexural
    // limit. Those left here are judged by the shrinkage limit.
    if (std::isfinite(steel.Mu) || !std::isfinite(steel.spacing)) continue;
    part.lines.push_back({std::string(steel.name),
                          SpacingFormula(steel, check.soil, false, w.format),
                          "ACI 318-19 24.4.3.3"});
  }
  return part;
}

}  // namespace

std::vector<DerivationPart> DeriveCheck(const PracticeCheck& check, const NumberFormat& format) {
  std::vector<DerivationPart> parts;
  // These outcomes, or an empty list of loads, yield an empty vector, so the helpers below can
  // count on a check with loads.
  if (check.outcome == CheckOutcome::NotReached || check.outcome == CheckOutcome::Data ||
      check.outcome == CheckOutcome::Dimensions || check.loads.empty())
    return parts;
  const Writer w{format};
  parts.push_back(Coefficients(check, format));
  parts.push_back(StaticForces(check, w));
  if (check.seismicCase && !check.seismicUnstable) parts.push_back(SeismicForces(check, w));
  // The parts follow the order of check.steel, not that of kMemberRows. Steel with no entry in
  // that table gets no member part.
  for (const SteelRow& steel : check.steel) {
    for (const MemberRows& ids : kMemberRows) {
      if (ids.steel == steel.id) parts.push_back(Member(check, steel, ids, w));
    }
  }
  DerivationPart shrinkage = ShrinkageSpacing(check, w);
  // The part is added only when it has lines, so its heading does not stand over nothing.
  if (!shrinkage.lines.empty()) parts.push_back(std::move(shrinkage));
  return parts;
}
