/*
 * Checks whether a tension bar can develop its strength in the length it has, and turns the answer
 * into a row of the check. AnchorageOf tries the straight bar first and works out a hook only when
 * that does not fit; AnchorageRow then reads the finished Anchorage for demand, capacity, verdict
 * and note. The written formula reprints the stored factors beside figures of the bar and
 * materials, so AnchorageRow must get the same bar and materials that produced the Anchorage.
 */
#include "practice_check/development_length.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "design/length_units.h"
#include "practice_check/figure_text.h"

namespace {

// 25.4.2.4a (MPa, mm).
constexpr double kGeneralDivisor = 1.1;
constexpr double kConfinementLimit = 2.5;  // (cb + Ktr)/db
constexpr double kKtr = 0;                 // no transverse steel counted
constexpr double kPsiTEMax = 1.7;          // psiT psiE, Table 25.4.2.5
constexpr double kMinimumLd = 300;         // mm, 25.4.2.1
// This caps the root, not f'c itself: it takes hold above about 68.9 MPa (8.3 squared).
constexpr double kSqrtFcLimitMpa = 8.3;    // 25.4.1.4
// Table 25.4.2.5.
constexpr double kPsiTop = 1.3;
constexpr double kFreshConcreteBelow = 30;  // cm
constexpr double kSmallBar = 19;            // mm: psiS 0.8 up to this diameter
constexpr double kPsiSSmall = 0.8;
constexpr double kGrade420 = 420;  // MPa
constexpr double kGrade550 = 550;  // MPa
constexpr double kPsiG550 = 1.15;
constexpr double kPsiGAbove = 1.3;

// 25.4.3.1 and Table 25.4.3.2 (MPa, mm).
constexpr double kHookDivisor = 23;
constexpr double kHookPower = 1.5;
constexpr double kHookMinimumDiameters = 8;  // 8 db
constexpr double kHookMinimum = 150;         // mm
constexpr double kHookSpacingDiameters = 6;  // psiR = 1 with s >= 6 db
constexpr double kPsiRClose = 1.6;
constexpr double kSideCoverDiameters = 6;  // psiO = 1 with a side cover >= 6 db
constexpr double kPsiOThin = 1.25;
constexpr double kPsiCLimit = 42;  // MPa: psiC = 1 from here
constexpr double kPsiCDivisor = 105;
constexpr double kPsiCBase = 0.6;

constexpr std::string_view kStraightClause = "ACI 318-19 25.4.2.4";
constexpr std::string_view kHookClause = "ACI 318-19 25.4.2.4, 25.4.3.1";

constexpr std::string_view kNoteHooked =
    "میلگرد مستقیم جا نمی‌شود؛ قلاب استاندارد منظور شد";
constexpr std::string_view kNoteHookFails =
    "قلاب استاندارد هم جا نمی‌شود؛ ضخامت یا طول عضو را بیشتر کنید";

double Mpa(double kgPerCm2) { return kgPerCm2 * kMpaPerKgPerCm2; }

// Both equations divide by this root, so without the cap very strong concrete would keep
// shortening ld and ldh.
double SqrtFc(const AciMaterials& materials) {
  return std::min(std::sqrt(Mpa(materials.fc)), kSqrtFcLimitMpa);
}

}  // namespace

// Each limit belongs to the lower step: exactly 420 MPa gives 1 and exactly 550 MPa gives 1.15.
double GradeFactor(double fy) {
  const double fyMpa = Mpa(fy);
  if (fyMpa <= kGrade420) return 1;
  if (fyMpa <= kGrade550) return kPsiG550;
  return kPsiGAbove;
}

// The comparison is strict, so exactly 30 cm below the bar still gives 1.
double TopBarFactor(double concreteBelow) {
  return concreteBelow > kFreshConcreteBelow ? kPsiTop : 1;
}

StraightDevelopment StraightDevelopmentLength(const AnchoredBar& bar,
                                              const AciMaterials& materials) {
  StraightDevelopment f;
  const double dbCm = bar.db / kMmPerCm;
  // Cover and spacing are in cm, so db is too. With db 16 mm, cover 5 cm and spacing 20 cm, cb =
  // min(5 + 0.8, 10) = 5.8 cm, and 5.8/1.6 = 3.6 is then cut to 2.5.
  f.cb = std::min(bar.cover + dbCm / 2, bar.spacing / 2);
  f.confinement = std::min((f.cb + kKtr) / dbCm, kConfinementLimit);
  f.psiT = TopBarFactor(bar.concreteBelow);
  // psiE keeps its default of 1 here, so the product is at most 1.3 and the cap does not govern.
  f.psiTE = std::min(f.psiT * f.psiE, kPsiTEMax);
  f.psiS = bar.db <= kSmallBar ? kPsiSSmall : 1;
  f.psiG = GradeFactor(materials.fy);
  f.sqrtFc = SqrtFc(materials);
  // For fy 400 MPa, f'c 25 MPa, db 16 mm, confinement 2.5 and no top bar: 400/(1.1 x 5) x 0.8/2.5
  // x 16 = 372 mm.
  const double ldMm = Mpa(materials.fy) / (kGeneralDivisor * f.lambda * f.sqrtFc) *
                      (f.psiTE * f.psiS * f.psiG / f.confinement) * bar.db;
  f.ldFormula = ldMm / kMmPerCm;
  // ldFormula stays without the floor so that the sheet can show both figures: a 12 mm bar with
  // the same factors gives 27.9 cm, raised to 30 cm.
  f.ld = std::max(ldMm, kMinimumLd) / kMmPerCm;
  return f;
}

HookDevelopment HookDevelopmentLength(const AnchoredBar& bar, const AciMaterials& materials) {
  HookDevelopment f;
  const double dbCm = bar.db / kMmPerCm;
  // A spacing or side cover that is not a number fails these comparisons and takes the larger
  // factor, giving a longer hook.
  f.psiR = bar.spacing >= kHookSpacingDiameters * dbCm ? 1 : kPsiRClose;
  f.psiO = bar.sideCover >= kSideCoverDiameters * dbCm ? 1 : kPsiOThin;
  const double fc = Mpa(materials.fc);
  // The two branches meet at the limit: 42/105 + 0.6 = 1. At 25 MPa the factor is 0.838.
  f.psiC = fc < kPsiCLimit ? fc / kPsiCDivisor + kPsiCBase : 1;
  f.sqrtFc = SqrtFc(materials);
  // The power 1.5 holds only with db in mm. For fy 400 MPa, f'c 25 MPa, db 16 mm, psiR 1 and psiO
  // 1.25: 400 x 1.25 x 0.838/(23 x 5) x 64 = 233 mm.
  const double ldhMm = Mpa(materials.fy) * f.psiE * f.psiR * f.psiO * f.psiC /
                       (kHookDivisor * f.lambda * f.sqrtFc) * std::pow(bar.db, kHookPower);
  f.ldhFormula = ldhMm / kMmPerCm;
  // Of the two floors, 8 db overtakes 150 mm once db exceeds 18.75 mm.
  f.ldh = std::max({ldhMm, kHookMinimumDiameters * bar.db, kHookMinimum}) / kMmPerCm;
  return f;
}

// A length exactly equal to the available one fits. The hook keeps its unset figures when the
// straight bar fits, so read them only when hooked is true.
Anchorage AnchorageOf(const AnchoredBar& bar, double available, const AciMaterials& materials) {
  Anchorage a;
  a.straight = StraightDevelopmentLength(bar, materials);
  a.available = available;
  a.straightFits = a.straight.ld <= available;
  a.hooked = !a.straightFits;
  if (a.hooked) a.hook = HookDevelopmentLength(bar, materials);
  a.fits = a.straightFits || a.hook.ldh <= available;
  return a;
}

// An ld from StraightDevelopmentLength is already at least 30 cm, so its lap is at least 39 cm;
// the floor here governs only for an ld below about 23 cm.
double ClassBLapLength(double ld) { return std::max(kClassBFactor * ld, kMinimumLap); }

namespace {

using n = FormulaText::Figure;
using k = FormulaText::Constant;

// Ends at the value of ld; the caller appends the comparison with la.
void StraightFormula(FormulaText& text, const StraightDevelopment& f, const AnchoredBar& bar,
                     const AciMaterials& materials) {
  text << "ld = fy/(" << k{kGeneralDivisor}
       << " lambda sqrt(fc)) psiT psiE psiS psiG/((cb + Ktr)/db) db, cb = min(" << n{bar.cover}
       << " + " << n{bar.db / kMmPerCm} << "/2, " << n{bar.spacing} << "/2) = " << n{f.cb}
       << " cm, Ktr = " << k{kKtr} << ", (cb + Ktr)/db = " << n{f.confinement}
       << " <= " << k{kConfinementLimit} << ", psiT = " << k{f.psiT} << ", psiE = " << k{f.psiE}
       << ", psiT psiE = " << k{f.psiTE} << " <= " << k{kPsiTEMax} << ", psiS = " << k{f.psiS}
       << ", psiG = " << k{f.psiG} << ", lambda = " << k{f.lambda}
       << ": ld = " << n{Mpa(materials.fy)} << "/(" << k{kGeneralDivisor} << " x " << k{f.lambda}
       << " x " << n{f.sqrtFc} << ") x " << k{f.psiTE} << " x " << k{f.psiS} << " x " << k{f.psiG}
       << "/" << n{f.confinement} << " x " << n{bar.db} << " mm = " << n{f.ldFormula}
       << " cm; ld = max(" << n{f.ldFormula} << ", " << k{kMinimumLd / kMmPerCm}
       << ") = " << n{f.ld} << " cm";
}

void HookFormula(FormulaText& text, const HookDevelopment& f, const AnchoredBar& bar,
                 const AciMaterials& materials) {
  text << "ldh = max(fy psiE psiR psiO psiC/(" << k{kHookDivisor} << " lambda sqrt(fc)) db^"
       << k{kHookPower} << ", " << k{kHookMinimumDiameters} << " db, " << k{kHookMinimum}
       << " mm), psiE = " << k{f.psiE} << ", psiR = " << k{f.psiR} << " (s = " << n{bar.spacing}
       << " cm), psiO = " << k{f.psiO} << " (side cover " << n{bar.sideCover}
       << " cm), psiC = " << n{f.psiC} << ", lambda = " << k{f.lambda} << ": ldh = max("
       << n{Mpa(materials.fy)} << " x " << k{f.psiE} << " x " << k{f.psiR} << " x " << k{f.psiO}
       << " x " << n{f.psiC} << "/(" << k{kHookDivisor} << " x " << k{f.lambda} << " x "
       << n{f.sqrtFc} << ") x " << n{bar.db} << "^" << k{kHookPower} << ", "
       << k{kHookMinimumDiameters} << " x " << n{bar.db} << ", " << k{kHookMinimum}
       << ") mm = " << n{f.ldh} << " cm";
}

}  // namespace

// Demand, capacity and ratio are left untouched, and the verdict is a failure. AnchorageRow also
// starts from this row and overwrites the clause and verdict.
PracticeCheckRow AnchorageRowWithoutFigures(PracticeCheckId id, std::string_view word,
                                            std::string_view name, std::string note) {
  PracticeCheckRow row;
  row.id = id;
  row.word = word;
  row.name = name;
  row.clause = kStraightClause;
  row.unit = "cm";
  row.verdict = PracticeVerdict::Failed;
  row.note = std::move(note);
  return row;
}

PracticeCheckRow AnchorageRow(PracticeCheckId id, std::string_view word, std::string_view name,
                              const Anchorage& anchorage, const AnchoredBar& bar,
                              const AciMaterials& materials, const NumberFormat& format,
                              CheckFormulas formulas) {
  PracticeCheckRow row = AnchorageRowWithoutFigures(id, word, name, {});
  row.clause = anchorage.hooked ? kHookClause : kStraightClause;
  row.demand = anchorage.Required();
  row.capacity = anchorage.available;
  // Needed over available: 37.2 cm in 40 cm gives 0.93.
  row.ratio = row.demand / row.capacity;
  row.verdict = anchorage.fits ? PracticeVerdict::Passed : PracticeVerdict::Failed;
  row.limit = "la";
  // A hooked bar carries a note even when it passes, since the hook is a change from the straight
  // bar.
  if (anchorage.hooked) row.note = anchorage.fits ? kNoteHooked : kNoteHookFails;
  if (formulas == CheckFormulas::Written) {
    FormulaText text(format);
    StraightFormula(text, anchorage.straight, bar, materials);
    // The sign follows straightFits, not fits: a row that passes by its hook still shows the
    // straight bar exceeding la, then the hook's own comparison.
    text << (anchorage.straightFits ? " <= " : " > ") << "la = " << n{anchorage.available} << " cm";
    if (anchorage.hooked) {
      text << "; ";
      HookFormula(text, anchorage.hook, bar, materials);
      text << (anchorage.fits ? " <= " : " > ") << "la = " << n{anchorage.available} << " cm";
    }
    row.formula = text.Take();
  }
  return row;
}
