/*
 * Finds how high above the footing half of the stem's bars may stop. StemCutoffOf bisects on
 * StemActionsAtDepth for the section where the remaining half is enough, adds the extension, then
 * tests development, room below the top and shear. A failed test returns at once with its verdict,
 * so fields not yet filled keep kNotReached. Sections are searched by depth below the stem's top,
 * while results are heights above the footing.
 */
#include "detailing/stem_cutoff.h"

#include <algorithm>
#include <cmath>

#include "practice_check/check_data_reading.h"
#include "practice_check/development_length.h"
#include "practice_check/factored_loads.h"

namespace {

constexpr double kMmPerM = 1000;
// The bisection of the theoretical point stops within this, m.
constexpr double kHeightTolerance = 1e-6;

// The stem's thickness `depth` m below its top, m.
double ThicknessAt(const CheckWall& wall, double depth) {
  // Linear taper: 0.3 m at the top and 0.5 m at the base of a 4 m stem give 0.4 m at depth 2 m.
  return wall.stemTop + (wall.stemBase - wall.stemTop) * depth / wall.stemHeight;
}

}  // namespace

StemActions StemActionsAtDepth(const PracticeCheck& check, const WallLoads& loads, double depth) {
  StemActions actions;
  const MemberForce s =
      StemActionsAt(loads, check.wall, check.soil, kStaticCombination, false, depth, depth);
  actions.Mu = s.Mu;
  // Shear counts by magnitude; the moment keeps its sign.
  actions.Vu = std::fabs(s.Vu);
  if (loads.seismic && !loads.unstable) {
    for (const LoadCombination& c :
         {SeismicWithSurcharge(check.soil.kv), SeismicWithoutSurcharge(check.soil.kv)}) {
      const MemberForce e = StemActionsAt(loads, check.wall, check.soil, c, true, depth, depth);
      actions.Mu = std::max(actions.Mu, e.Mu);
      actions.Vu = std::max(actions.Vu, std::fabs(e.Vu));
    }
  }
  return actions;
}

StemCutoff StemCutoffOf(const PracticeCheck& check, const WallLoads& loads) {
  StemCutoff cutoff;
  const SteelRow* steel = check.SteelOf(SteelId::Stem);
  if (steel == nullptr || !std::isfinite(steel->diameter)) return cutoff;
  const CheckWall& wall = check.wall;
  const AciMaterials materials{check.soil.fc, check.soil.fy};
  const double hs = wall.stemHeight;
  const double db = steel->diameter;                      // mm
  const double cover = check.soil.coverFormed / kMmPerM;  // m
  // Bars at 15 cm leave the continuing half at 30 cm, with half the area per metre.
  const double halfSpacing = 2 * steel->spacing;          // cm
  const double AsHalf = steel->AsProvided / 2;            // cm2/m
  cutoff.AsHalf = AsHalf;
  const auto depthOf = [&](double depth) {  // effective depth, m, of the bars' own centre
    return ThicknessAt(wall, depth) - cover - db / 2 / kMmPerM;
  };
  if (halfSpacing > MaxBarSpacing(wall.stemTop * kCentimetresPerMetre, BarUse::Flexural)) {
    cutoff.verdict = CutoffVerdict::SpacingTooWide;
    return cutoff;
  }
  // The half suffices from the top down to the theoretical point.
  const auto halfSuffices = [&](double depth) {
    const double Mu = StemActionsAtDepth(check, loads, depth).Mu;
    const double phiMn = FlexuralStrength(AsHalf, depthOf(depth) * kCentimetresPerMetre, materials);
    return Mu <= phiMn &&
           AsHalf >= ShrinkageSteelArea(ThicknessAt(wall, depth) * kCentimetresPerMetre);
  };
  if (!halfSuffices(0)) return cutoff;  // HalfNeverEnough
  double enough = 0, short_ = hs;
  if (halfSuffices(hs)) {
    enough = hs;
  } else {
    // `enough` always passes and `short_` always fails, so stopping at `enough` stays on the
    // passing side. A 4 m stem takes 22 halvings. The search relies on a single change from enough
    // to short going down.
    while (short_ - enough > kHeightTolerance) {
      const double middle = (enough + short_) / 2;
      (halfSuffices(middle) ? enough : short_) = middle;
    }
  }
  const double zt = enough;  // m below the top
  cutoff.theoreticalHeight = hs - zt;
  cutoff.extension = std::max(depthOf(zt), kCutoffDiameters * db / kMmPerM);
  cutoff.ld = steel->ld / kCentimetresPerMetre;
  AnchoredBar continuing;
  continuing.db = db;
  continuing.cover = steel->cover;
  continuing.spacing = halfSpacing;
  continuing.sideCover = steel->cover;
  cutoff.ldContinuing = StraightDevelopmentLength(continuing, materials).ld / kCentimetresPerMetre;
  // A theoretical height of 1.2 m, an extension of 0.34 m and an ld of 0.9 m put the cut at 1.54
  // m.
  cutoff.cutHeight = std::max(cutoff.theoreticalHeight + cutoff.extension, cutoff.ld);
  // 7.7.3.4: the continuing bars run on to the stem's top, less its cover.
  if (hs - cover - cutoff.theoreticalHeight < cutoff.ldContinuing) {
    cutoff.verdict = CutoffVerdict::NotDeveloped;
    return cutoff;
  }
  if (cutoff.cutHeight >= hs - cover) {
    cutoff.verdict = CutoffVerdict::AboveTheTop;
    return cutoff;
  }
  // 7.7.3.5 at the cut-off point.
  const double zc = hs - cutoff.cutHeight;
  const StemActions at = StemActionsAtDepth(check, loads, zc);
  const double dc = depthOf(zc) * kCentimetresPerMetre;
  cutoff.Mu = at.Mu;
  cutoff.Vu = at.Vu;
  cutoff.AsRequired =
      DesignFlexure(at.Mu, dc, ThicknessAt(wall, zc) * kCentimetresPerMetre, materials).AsRequired;
  cutoff.phiVn = ShearStrength(AsHalf, dc, materials).phiVc;
  // With phiVn at 12 t/m, case (a) holds up to 8 t/m and case (b), if its other conditions are
  // met, up to 9 t/m.
  if (cutoff.Vu <= kShearShareA * cutoff.phiVn) {
    cutoff.shearCase = "7.7.3.5(a)";
  } else if (db <= kCaseBLargestBar && AsHalf >= kAreaTwice * cutoff.AsRequired &&
             cutoff.Vu <= kShearShareB * cutoff.phiVn) {
    cutoff.shearCase = "7.7.3.5(b)";
  } else {
    cutoff.verdict = CutoffVerdict::ShearTooHigh;
    return cutoff;
  }
  cutoff.verdict = CutoffVerdict::Cut;
  return cutoff;
}
