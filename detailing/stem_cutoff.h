#pragma once

#include <string_view>

#include "practice_check/aci_section.h"
#include "practice_check/check_types.h"
#include "practice_check/wall_loads.h"

// Where half of the stem's back-face bars may stop (ACI 318-19 7.7.3): the
// theoretical point is the lowest section at which the other half, at twice
// the spacing, carries the factored moment and meets the minimum of 7.6.1.1;
// the bars cut run on beyond it by the greater of d and 12 db (7.7.3.3);
// the bars that continue have ld beyond that point (7.7.3.4); and in the
// tension zone, which is the whole back face, a bar stops only where
// Vu <= (2/3) phi Vn, or where the continuing bars give twice the area the
// moment needs and Vu <= (3/4) phi Vn (7.7.3.5 a and b). The cut bars are
// developed above the base: they reach at least ld. Heights in m above the
// footing's top; moments t.m/m, shears t/m, areas cm2/m.

inline constexpr double kCutoffDiameters = 12;     // 12 db, 7.7.3.3
inline constexpr double kShearShareA = 2.0 / 3.0;  // 7.7.3.5 (a)
inline constexpr double kShearShareB = 3.0 / 4.0;  // 7.7.3.5 (b)
inline constexpr double kAreaTwice = 2;            // 7.7.3.5 (b)
inline constexpr double kCaseBLargestBar = 36;     // mm: 7.7.3.5 (b) for No. 36 and smaller

enum class CutoffVerdict {
  Cut,              // half the bars stop at `cutHeight`
  SpacingTooWide,   // twice the spacing exceeds smax (7.7.2.3)
  HalfNeverEnough,  // the half does not carry the moment even at the top, or its minimum
  NotDeveloped,     // the continuing bars lack ld beyond the theoretical point (7.7.3.4)
  ShearTooHigh,     // 7.7.3.5 allows no cut at the cut-off point
  AboveTheTop,      // the cut-off point lies at or above the stem's top
};

struct StemCutoff {
  CutoffVerdict verdict = CutoffVerdict::HalfNeverEnough;
  double theoreticalHeight = kNotReached;  // m above the footing's top
  double extension = kNotReached;          // m: max(d, 12 db) there
  double ld = kNotReached;                 // m, of the bars cut (all bars at the base)
  double ldContinuing = kNotReached;       // m, of the continuing bars at twice the spacing
  double cutHeight = kNotReached;          // m above the footing's top: where the cut bars stop
  // At the cut-off point.
  double Mu = kNotReached;          // t.m/m
  double AsRequired = kNotReached;  // cm2/m, for Mu
  double AsHalf = kNotReached;      // cm2/m, the continuing bars
  double Vu = kNotReached;          // t/m
  double phiVn = kNotReached;       // t/m, phi Vc with the continuing bars
  std::string_view shearCase;       // "7.7.3.5(a)" or "7.7.3.5(b)" when cut
};

// The stem of `check` (Complete, its stem steel chosen), its loads
// recomputed from the check's wall and data.
StemCutoff StemCutoffOf(const PracticeCheck& check, const WallLoads& loads);

// The stem's factored moment and shear at `depth` m below its top, the
// larger of the combinations the check takes (t.m/m, t/m).
struct StemActions {
  double Mu = kNotReached;
  double Vu = kNotReached;
};
StemActions StemActionsAtDepth(const PracticeCheck& check, const WallLoads& loads, double depth);
