#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/number_text.h"
#include "practice_check/check_types.h"
#include "practice_check/wall_loads.h"

// Strength design loads (ACI 318-19 5.3.1 and 5.3.8): U = 1.2 D + 1.6 H +
// 1.6 L, and in an earthquake U = 1.2 D + 1.0 E + 1.6 H + 1.0 L and U = 0.9 D
// + 1.0 E + 1.6 H; the factored soil pressure under the footing, and the
// factored moment and shear of the stem, the heel, the toe and the shear key
// at the sections ACI 318-19 takes (7.4.3.2, 13.2.7.1 and 22.5 for the toe's
// shear at d from the stem's face).

inline constexpr double kDeadFactor = 1.2;           // D, 5.3.1 (U = 1.2 D + 1.6 L + ...)
inline constexpr double kEarthFactor = 1.6;          // H: earth and water pressure, 5.3.8
inline constexpr double kLiveFactor = 1.6;           // L, the surcharge, 5.3.1
inline constexpr double kRelievingDeadFactor = 0.9;  // a dead load that relieves, 5.3.1 (0.9 D)
inline constexpr double kSeismicFactor = 1.0;        // E, 5.3.1 (e) and (g)
inline constexpr double kSeismicLiveFactor = 1.0;    // L beside E, 5.3.1 (e)

// d = h - cover - half a 16 mm bar, m: the bar is not chosen when d is needed.
inline constexpr double kAssumedHalfBar = 0.008;

// The factors of one combination, by kind of load.
struct LoadCombination {
  double dead = kDeadFactor;                // D, with the vertical inertia (- kv)
  double relieving = kRelievingDeadFactor;  // the toe's own slab, which relieves
  double earth = kEarthFactor;              // H: earth, water and uplift
  double live = kLiveFactor;                // L: the surcharge's thrust and weight
  double seismic = 0;                       // E: increments and inertia
  bool surchargeIncrement = false;          // E of the surcharge counted

  double Factor(LoadKind kind) const;
};

inline constexpr LoadCombination kStaticCombination{};
// U = (1.2 - kv) D + 1.0 E + 1.6 H + 1.0 L.
LoadCombination SeismicWithSurcharge(double kv);
// U = (0.9 - kv) D + 1.0 E + 1.6 H, no surcharge: its thrust, weight and increment.
LoadCombination SeismicWithoutSurcharge(double kv);

// The letter of a load's kind in a combination: D, H, L or E.
std::string_view KindLetter(LoadKind kind);

// "1.2 D + 1.6 H + 1.6 L", "1.1 D + 1 E + 1.6 H": the combination's factors
// as the arithmetic takes them, each load kind with a factor.
std::string CombinationText(const LoadCombination& combination, const NumberFormat& format);

// The factored soil pressure under the footing, from the factored resultant.
struct FactoredBasePressure {
  double B = kNotReached;       // m
  double sumVu = kNotReached;   // t/m
  double sumMRu = kNotReached;  // t.m/m about the toe
  double sumMOu = kNotReached;  // t.m/m
  double eu = kNotReached;      // m, positive towards the toe

  bool Leaves() const;  // |eu| >= B/2: no pressure holds the wall
  // qu(x), t/m2, x from the toe: a trapezoid while |eu| <= B/6, else a
  // triangle from the edge the resultant leans to.
  double At(double x) const;
  // The resultant of qu over [x1, x2] (t/m) and its moment about x = about (t.m/m,
  // positive when the pressure lies beyond `about`, towards x2).
  double ForceOver(double x1, double x2) const;
  double MomentOver(double x1, double x2, double about) const;
};

// The factored pressure of a combination with the surcharge's weight (the
// heel's) or without it (the toe's); `increments` the seismic forces, or none.
FactoredBasePressure FactoredPressure(const WallLoads& loads, double B,
                                      const LoadCombination& combination, bool withSurchargeWeight,
                                      bool withIncrements = false);

// A section's factored moment (t.m/m, positive with tension on its steel's
// face) and shear (t/m) at its critical section, and its depths.
struct MemberForce {
  double Mu = kNotReached;       // the sum of `terms`' factor x M
  double Vu = kNotReached;       // the sum of `terms`' factor x V
  std::vector<ForceTerm> terms;  // kept only where asked (keepTerms)
  bool keepTerms = false;
  LoadCombination combination;  // whose factors `terms` take
  // Where the force is the larger of two seismic combinations: the sums of
  // `terms` alone (Mu and Vu are each the larger of the two), and the other
  // combination's terms where its |Vu| is the larger; NaN and empty else.
  double termsMu = kNotReached, termsVu = kNotReached;
  std::vector<ForceTerm> shearTerms;
  LoadCombination shearCombination;
  double shearMu = kNotReached, shearVu = kNotReached;
  double h = kNotReached;      // m
  double d = kNotReached;      // m, h - cover - kAssumedHalfBar
  double cover = kNotReached;  // m, clear cover of the section's steel
  bool leaves = false;         // a resultant the section needs leaves the base: no figure
  // Where `leaves` comes from a factored combination (the service resultant
  // within the base): that combination and its eu, m, against B/2.
  bool factoredLeaves = false;
  LoadCombination leavingCombination;
  double leavingE = kNotReached;
};

struct MemberForces {
  FactoredBasePressure heelPressure;  // with the surcharge's weight
  FactoredBasePressure toePressure;   // without it
  MemberForce stem, heel, toe, key;   // key: only with a key whose passive force is counted
  bool keyDesigned = false;
  // The larger moment and the larger |shear| of the two seismic
  // combinations; NaN without a seismic case (or with an unstable backfill).
  MemberForce stemSeismic, heelSeismic, toeSeismic;
};

// The stem's factored moment about the section zMoment m below its top and
// its shear at the section zShear m below it (t.m/m, t/m), one combination;
// `seismic` adds the increments and the stem's inertia. Mu and Vu only.
MemberForce StemActionsAt(const WallLoads& loads, const CheckWall& wall, const CheckSoil& soil,
                          const LoadCombination& c, bool seismic, double zMoment, double zShear,
                          bool keepTerms = false);

// `keepTerms`: each force keeps its terms, for the sheet (a run of
// figures alone, the design search's, needs only their sums).
// `serviceLeaves`: a service resultant leaves the base (the heel and the
// toe then get no figure); `seismicLeaves` likewise in the earthquake.
MemberForces ComputeMemberForces(const WallLoads& loads, const CheckWall& wall,
                                 const CheckSoil& soil, bool serviceLeaves,
                                 bool seismicLeaves = false, bool keepTerms = false);
