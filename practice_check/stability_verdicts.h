#pragma once

#include "practice_check/check_types.h"

// Whether each of a case's four checks of stability holds, from the case's
// figures alone. The rows (stability_rows.h) take their verdicts here, and
// so does a search that screens many walls without the rows' texts: the two
// cannot part.

// The limits of one case: the static one (IBC 2021 §1807.2.3, |e| <= B/6,
// qa) or the seismic one (its own factors of safety, |e| <= B/3 by AASHTO
// LRFD 11.6.5, qa times its seismic factor).
struct CaseLimits {
  double fsOverturningMin;
  double fsSlidingMin;
  double eDivisor;      // |e| <= B / this
  double qaFactor;      // qmax <= this x qa
  double fsBearingMin;  // qu / qmax >= this, with the bearing capacity computed
};
CaseLimits StaticLimits(const CheckSoil& soil);
CaseLimits SeismicLimits(const CheckSoil& soil);

struct CaseVerdicts {
  bool overturning = false;
  bool sliding = false;
  bool middleThird = false;
  bool bearing = false;

  bool All() const { return overturning && sliding && middleThird && bearing; }
};

// A factor of safety that is NaN (no thrust to resist) holds; a resultant
// that leaves the base fails bearing.
CaseVerdicts VerdictsOf(const StabilityCase& s, const CheckWall& wall, const CheckSoil& soil,
                        const CaseLimits& limits);

// Whether a case's sums are figures at all (dimensions or data of an absurd
// size give none) and its weight bears on the base.
bool FiguresWithinReach(const StabilityCase& s);
