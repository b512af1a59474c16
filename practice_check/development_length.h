#pragma once

#include <string>

#include "design/number_text.h"
#include "practice_check/aci_section.h"
#include "practice_check/check_types.h"

// The development of a deformed bar in tension to ACI 318-19: a straight
// bar by the general equation 25.4.2.4a, a standard hook by 25.4.3.1, the
// length each has at its anchorage, and the Class B lap splice of Table
// 25.5.2.1. Plain functions of one bar: its diameter, cover, spacing and
// casting position, with f'c and fy; the check's member rows and the
// detailing take them alike.
//
// Inputs in the window's units (db mm, covers, spacings and lengths cm,
// f'c and fy kg/cm2); the code's equations are in MPa and mm, converted once
// with aci_section.h's constants. Outputs in cm. No transverse steel is
// counted (Ktr = 0), the concrete is normal-weight (lambda = 1) and the bars
// uncoated (psiE = 1).

// One bar as it is anchored.
struct AnchoredBar {
  double db = kNotReached;       // mm
  double cover = kNotReached;    // cm, clear cover to the bar's surface
  double spacing = kNotReached;  // cm, centre to centre
  // cm of fresh concrete cast below the bar in one lift: more than 30 cm
  // makes it a top bar (psiT = 1.3).
  double concreteBelow = 0;
  // cm, the side cover of a hooked bar normal to the hook's plane (psiO);
  // for a wall's strip, the cover at the wall's end.
  double sideCover = kNotReached;
};

// ld by 25.4.2.4a: ld = fy/(1.1 lambda sqrt(f'c)) psiT psiE psiS psiG /
// ((cb + Ktr)/db) db, not less than 300 mm (25.4.2.1).
struct StraightDevelopment {
  double cb = kNotReached;           // cm: the lesser of the cover to the bar's centre and s/2
  double confinement = kNotReached;  // (cb + Ktr)/db, after the 2.5 limit
  double psiT = 1;                   // casting position, Table 25.4.2.5
  double psiE = 1;                   // uncoated
  double psiTE = 1;                  // psiT psiE, after the 1.7 limit
  double psiS = kNotReached;         // 0.8 for bars of 19 mm and smaller, else 1
  double psiG = kNotReached;         // grade of the steel
  double lambda = 1;                 // normal-weight concrete
  double sqrtFc = kNotReached;       // MPa, after the 8.3 MPa limit of 25.4.1.4
  double ldFormula = kNotReached;    // cm, before the 30 cm floor
  double ld = kNotReached;           // cm
};

// ldh by 25.4.3.1: max[fy psiE psiR psiO psiC/(23 lambda sqrt(f'c)) db^1.5,
// 8 db, 150 mm], the factors of Table 25.4.3.2.
struct HookDevelopment {
  double psiE = 1;                  // uncoated
  double psiR = kNotReached;        // 1 with s >= 6 db (no confining ties), else 1.6
  double psiO = kNotReached;        // 1 with a side cover >= 6 db, else 1.25
  double psiC = kNotReached;        // f'c/105 + 0.6 below 42 MPa, else 1
  double lambda = 1;                // normal-weight concrete
  double sqrtFc = kNotReached;      // MPa, after the 8.3 MPa limit
  double ldhFormula = kNotReached;  // cm, the equation's term
  double ldh = kNotReached;         // cm, after 8 db and 15 cm
};

// One anchorage: the straight bar against the length there is; where it
// does not fit, a standard hook against the same length.
struct Anchorage {
  StraightDevelopment straight;
  double available = kNotReached;  // cm, from the critical section to the bar's end
  bool straightFits = false;       // ld <= available
  bool hooked = false;             // a straight bar does not fit: the hook is checked
  HookDevelopment hook;            // figures only when hooked
  bool fits = false;               // the straight bar fits, or the hook does
  // What the check compares: ld, or ldh when hooked; cm.
  double Required() const { return hooked ? hook.ldh : straight.ld; }
};

// psiG for fy kg/cm2: 1 up to Grade 420, 1.15 up to 550, 1.3 above.
double GradeFactor(double fy);

// psiT: 1.3 for more than 30 cm of fresh concrete below the bar, else 1.
double TopBarFactor(double concreteBelow);

StraightDevelopment StraightDevelopmentLength(const AnchoredBar& bar,
                                              const AciMaterials& materials);
HookDevelopment HookDevelopmentLength(const AnchoredBar& bar, const AciMaterials& materials);

// The bar anchored over `available` cm.
Anchorage AnchorageOf(const AnchoredBar& bar, double available, const AciMaterials& materials);

// The Class B lap splice, max(1.3 ld, 30 cm), ld cm (Table 25.5.2.1).
inline constexpr double kClassBFactor = 1.3;
inline constexpr double kMinimumLap = 30;  // cm
double ClassBLapLength(double ld);

// The check's row of one anchorage: demand the length needed (ld, or ldh
// with a hook), capacity the length available; fails where neither fits.
// `id`, `word` and `name` say whose bars.
PracticeCheckRow AnchorageRow(PracticeCheckId id, std::string_view word, std::string_view name,
                              const Anchorage& anchorage, const AnchoredBar& bar,
                              const AciMaterials& materials, const NumberFormat& format,
                              CheckFormulas formulas);

// The row of an anchorage with no figure (its member has none); `note` says why.
PracticeCheckRow AnchorageRowWithoutFigures(PracticeCheckId id, std::string_view word,
                                            std::string_view name, std::string note);
