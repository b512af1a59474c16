#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/number_text.h"
#include "design/stage_result.h"
#include "practice_check/bearing_capacity.h"
#include "practice_check/check_data.h"
#include "practice_check/surface_load_pressure.h"

// The types the check's steps share: the wall, the soil, the loads, the
// rows and the check's whole result. Every step of the check includes this
// header and none includes the entry point (practice_check.h), which calls
// them all.
//
// Units, as the window's: lengths m (sections in cm), unit weights t/m3,
// pressures t/m2 (qmax in the batch kg/cm2), forces t/m and moments t.m/m
// per metre of wall; steel cm2/m. Moments are taken about the toe; x is
// measured from the toe, y up from the footing's underside.

// The unit of a moment per metre of wall as every view of the check prints
// it (the report, the window, the sheet's formulas).
inline constexpr std::string_view kMomentUnit = "t·m/m";

// How the check ended.
enum class CheckOutcome {
  Complete,    // every check passed
  Failed,      // computed, and at least one check failed: the first names the outcome
  Data,        // a datum is no number or lies outside its range: no figure
  Dimensions,  // the wall cannot be built: no figure
  NotReached,  // the method's run gave no B and t
};

// The checks in the order they are taken and shown.
enum class PracticeCheckId {
  Dimensions,
  Overturning,
  Sliding,
  MiddleThird,
  Bearing,
  SeismicUnstable,  // only when the slope and kh leave Mononobe-Okabe without a solution
  SeismicOverturning,
  SeismicSliding,
  SeismicMiddleThird,
  SeismicBearing,
  StemFlexure,
  StemShear,
  StemAnchorage,  // the stem's bars into the footing: straight, else hooked
  HeelFlexure,
  HeelShear,
  HeelAnchorage,  // the heel's top bars beyond the stem's back face
  ToeFlexure,
  ToeShear,
  ToeAnchorage,  // the toe's bottom bars beyond the stem's front face
  KeyFlexure,    // both key rows go by the one batch word "key"
  KeyShear,
};

enum class PracticeVerdict { Passed, Failed, NotComputed };

// One check: what it compares, with the clause it follows. For the safety
// factors the demand is the least factor and the capacity the wall's; for
// the resultant |e| against its limit; for bearing qmax against the
// allowable; for flexure Mu against phi Mn of the bars used; for shear |Vu|
// against phi Vc. The ratio is demand / capacity (1 or less passes).
struct PracticeCheckRow {
  PracticeCheckId id = PracticeCheckId::Dimensions;
  std::string_view word;    // batch word: "overturning", "stem_flexure", "key", ...
  std::string_view name;    // Persian
  std::string_view clause;  // "IBC 2021 §1807.2.3", "ACI 318-19 22.5.5.1"
  std::string_view unit;    // unit of demand and capacity, "" for a pure number
  double demand = kNotReached;
  double capacity = kNotReached;
  double ratio = kNotReached;
  PracticeVerdict verdict = PracticeVerdict::NotComputed;
  std::string
      formula;       // ASCII symbols, the run's numbers: "FS = MR/MO = 35.9 / 4.71 = 7.61 >= 1.5"
  std::string note;  // Persian: why a check failed with no figure, what governs, ...
  // What the capacity is, in ASCII symbols with the user's separator, where
  // it is a limit of its own: "B/6", "B/3", "qa", "1.33 qa"; empty else.
  std::string limit;
};

// The wall as checked, in m: the engineer's dimensions, each one not set
// the method's.
struct CheckWall {
  double Htot = kNotReached;        // underside of the footing to the top of the backfill
  double B = kNotReached;           // footing width
  double t = kNotReached;           // footing thickness
  double toe = kNotReached;         // stem's front face to the toe end
  double stemTop = kNotReached;     // stem thickness at its top
  double stemBase = kNotReached;    // stem thickness at its base
  double frontBatter = 0;           // the front face's lean back from its base to its top
  double keyDepth = 0;              // below the footing's underside; 0 with keyWidth 0: no key
  double keyWidth = 0;              // its front face in line with the stem's front face
  double heel = kNotReached;        // B - toe - stemBase
  double stemHeight = kNotReached;  // hs = Htot - t

  bool HasKey() const { return keyDepth > 0 && keyWidth > 0; }
  // The back face's slope, horizontally: stem base - stem top - batter (a
  // difference of a rounding's size below 0 taken as 0: a vertical back).
  double BackSlope() const {
    const double s = stemBase - stemTop - frontBatter;
    return s > 0 ? s : 0;
  }
};

// Strip and line loads behind the wall, each at a (m) behind the vertical
// plane through the heel's end; a load of 0 is none.
struct StripLoad {
  double q = 0;  // t/m2
  double b = 0;  // m, its width
  double a = 0;  // m, its near edge
};
struct LineLoad {
  double Q = 0;  // t/m
  double a = 0;  // m
};
inline constexpr std::size_t kSurfaceLoadCount = 3;
struct SurfaceLoads {
  StripLoad strips[kSurfaceLoadCount];
  LineLoad lines[kSurfaceLoadCount];
};

inline constexpr double kMillimetresPerMetre = 1000;

// The data the check used: the method's as the run read them, and the
// check's own with its defaults.
struct CheckSoil {
  // The method's, t/m3, kg/cm2, degrees, t/m2.
  double gamma = kNotReached;
  double fc = kNotReached;  // kg/cm2
  double fy = kNotReached;  // kg/cm2
  double qa = kNotReached;  // kg/cm2
  double q = kNotReached;   // t/m2
  double phi = kNotReached;
  double mu = kNotReached;
  double c = kNotReached;  // kg/cm2
  // The check's.
  double beta = 0;  // backfill slope, degrees
  bool tensionCrack = false;
  bool passiveCounted = false;
  double phiFoundation = kNotReached;    // degrees
  double gammaFoundation = kNotReached;  // t/m3
  double fsOverturningMin = 1.5;
  double fsSlidingMin = 1.5;
  double kh = 0;
  double kv = 0;
  double hw = 0;                  // m above the footing's underside
  double gammaSat = kNotReached;  // t/m3
  double fsOverturningSeismicMin = 1.1;
  double fsSlidingSeismicMin = 1.1;
  double qaSeismicFactor = 1.33;
  // Clear covers, mm (ACI 318-19 Table 20.5.1.3.1), and the stem's bars at its base.
  double coverEarth = 75;   // cast against earth: the footing's underside and ends, the key
  double coverFormed = 50;  // formed and exposed to earth: the stem's faces, the footing's top
  bool continuousStemBars = false;  // false: dowels lapped to the stem's bars
  bool footingSizeEffect = false;   // lambda_s of 22.5.5.1.3 in the footing's shear too
  // The design's prices per m3 of concrete and per kg of steel.
  double priceConcrete = 1;
  double priceSteel = 0.01;
  // The site's.
  double cFoundation = 0;             // kg/cm2, the soil under the footing
  bool atRest = false;                // K0 instead of Ka (a wall that cannot yield)
  bool bearingComputed = false;       // qu by the general equation instead of qa
  double fsBearingMin = 3;            // qu / qmax
  double fsBearingSeismicMin = 2.25;  // in an earthquake
  bool slidingOnSoil = false;         // sum V tan(k1 phi_f) + B k2 c_f instead of mu sum V
  double k1 = 2.0 / 3.0;
  double k2 = 2.0 / 3.0;
  bool passiveFront = false;  // the passive in front of the footing over Df
  double Df = kNotReached;    // m, the footing's underside below the ground in front
  SurfaceLoads surfaceLoads;
};

// One force on the wall as a rigid body, service level, per metre: a weight,
// a thrust (its horizontal part overturns, its vertical part resists), or
// the surcharge's weight, which never resists overturning or sliding.
enum class LoadKind {
  Dead,                // D: concrete and soil weights
  Earth,               // H: the backfill's thrust
  Surcharge,           // L: the surcharge's thrust
  SurchargeWeight,     // L: q over the backfill, counted only where it does harm
  SurfaceLoad,         // L: a strip's or a line load's thrust, by elasticity, horizontal
  Water,               // H: the water's own pressure behind the wall (ACI 318-19 5.3.8)
  Uplift,              // H: the water under the footing; lowers sum V, adds to sum MO
  EarthIncrement,      // E: Mononobe-Okabe's increment of the backfill's thrust
  SurchargeIncrement,  // E: the increment of the surcharge's thrust
  Inertia,             // E: kh times a weight, horizontal at its centroid
};

struct WallLoad {
  std::string_view name;  // Persian
  LoadKind kind = LoadKind::Dead;
  double V = 0;   // t/m, downward
  double x = 0;   // m from the toe, the arm of V
  double H = 0;   // t/m, towards the toe
  double y = 0;   // m above the footing's underside, the arm of H
  double yc = 0;  // m above the underside: a weight's centroid, where its inertia acts
};

// The rigid-body figures of one case (service loads), with and without the
// surcharge's weight where both are checked.
struct StabilityCase {
  double sumMR = kNotReached;          // t.m/m, without the surcharge's weight
  double sumMO = kNotReached;          // t.m/m
  double sumV = kNotReached;           // t/m, without the surcharge's weight
  double sumH = kNotReached;           // t/m
  double passive = kNotReached;        // Pp in front of the key, t/m (0 when not counted)
  double FSoverturning = kNotReached;  // NaN when its denominator is not positive
  double FSsliding = kNotReached;
  double e = kNotReached;  // m, signed, positive towards the toe: the one of larger magnitude
  double eWithout = kNotReached, eWith = kNotReached;  // without / with the surcharge's weight
  double qmax = kNotReached;  // t/m2, the larger of the two cases; NaN when a resultant leaves
  double qmin = kNotReached;  // t/m2, in the case that gives qmax
  double qmaxWithout = kNotReached, qminWithout = kNotReached;
  double qmaxWith = kNotReached, qminWith = kNotReached;
  double sumVWith = kNotReached;    // t/m, with the surcharge's weight
  double sumMRWith = kNotReached;   // t.m/m, with the surcharge's weight
  bool resultantLeaves = false;     // either resultant at or beyond a footing edge: no qmax
  double resistance = kNotReached;  // t/m: the base's, mu V or V tan(k1 phi_f) + B k2 c_f
  // With the bearing capacity computed: qu and FS = qu/qmax of each case
  // and of the one that governs (the smaller FS); NaN else.
  double quWithout = kNotReached, quWith = kNotReached;
  double fsBearingWithout = kNotReached, fsBearingWith = kNotReached;
  double qu = kNotReached;  // t/m2
  double FSbearing = kNotReached;
  bool bearingWithGoverns = false;
  BearingCapacity bearing;  // the governing case's factors
};

// What the steel table shows for one steel of the wall.
enum class SteelId {
  Stem,  // vertical, back face, at the base
  Heel,  // top
  Toe,   // bottom
  Key,   // front face
  StemHorizontalFront,
  StemHorizontalBack,
  FootingLongitudinalTop,
  FootingLongitudinalBottom,
};

// One term of a member's factored moment and shear: a load's own moment
// about the member's section and its shear there, taken `factor` times
// (the factored soil pressure, already factored, once).
struct ForceTerm {
  std::string_view name;    // Persian
  std::string_view letter;  // D, H, L, E; "qu" for the factored soil pressure
  double factor = 1;
  double M = 0;  // t.m/m, positive with tension on the member's steel face
  double V = 0;  // t/m
};

// A member's factored forces under one combination, term by term: Mu and
// Vu are the sums of factor x M and factor x V.
struct CombinationTerms {
  std::string combination;  // "1.2 D + 1.6 H + 1.6 L"
  std::vector<ForceTerm> terms;
  double Mu = kNotReached;  // t.m/m
  double Vu = kNotReached;  // t/m
};

struct SteelRow {
  SteelId id = SteelId::Stem;
  std::string_view name;            // Persian
  double Mu = kNotReached;          // t.m/m (flexural steel only)
  double Vu = kNotReached;          // t/m
  double d = kNotReached;           // cm
  double h = kNotReached;           // cm
  double AsRequired = kNotReached;  // cm2/m; NaN for a negative root
  double AsMin = kNotReached;       // cm2/m
  double AsUsed = kNotReached;      // cm2/m, the larger of the two
  double diameter = kNotReached;    // mm; NaN when none fits
  double spacing = kNotReached;     // cm
  double spacingLimit =
      kNotReached;  // cm: min(3 h, 45) flexural (7.7.2.3), min(5 h, 45) else (24.4.3.3)
  double crackSpacingLimit = kNotReached;  // cm, flexural steel in tension (24.3.2); NaN else
  std::string bars;                 // "Ø16@20", "Ø12@17.5", "none"; empty when not computed
  double AsProvided = kNotReached;  // cm2/m
  double cover = kNotReached;       // cm, clear cover of these bars (d = h - cover - 0.8 cm)
  // Development (stem, heel, toe), cm: ld of a straight bar (25.4.2.4a),
  // the length there is at its anchorage, ldh of a standard hook where the
  // straight bar does not fit (NaN else), and the stem bars' Class B lap
  // with the dowels (NaN for the others).
  double ld = kNotReached;
  double ldAvailable = kNotReached;
  double ldh = kNotReached;
  double lap = kNotReached;
  bool hookNeeded = false;      // ld > ldAvailable
  bool seismicGoverns = false;  // the seismic combination gave the larger steel
  // The static combination's terms, then (in an earthquake) those of the
  // seismic combination with the larger moment; none without figures.
  std::vector<CombinationTerms> combinations;
  std::string note;  // Persian: the other face in tension, a hook, ...
};

// A pressure ordinate along a line of the drawing.
struct PressureOrdinate {
  double at = 0;        // m: y on a vertical line, x on the base
  double pressure = 0;  // t/m2
};

struct WallPoint {
  double x = 0;  // m from the toe
  double y = 0;  // m above the footing's underside
};

// What a drawing to scale needs.
struct CheckDrawing {
  std::vector<WallPoint> stem;      // outline, closed
  std::vector<WallPoint> footing;   // outline, closed
  std::vector<WallPoint> key;       // outline, closed; empty without a key
  std::vector<WallPoint> backfill;  // the backfill's surface from the stem's top back corner
  std::vector<PressureOrdinate>
      earthPressure;  // horizontal earth and surcharge pressure on x = B, by y
  std::vector<PressureOrdinate> basePressure;      // service soil pressure under the footing, by x
  double waterLevel = kNotReached;                 // y of the water table; NaN when drained
  std::vector<PressureOrdinate> waterPressure;     // the water's own pressure on x = B, by y
  std::vector<PressureOrdinate> seismicIncrement;  // the Mononobe-Okabe increment on x = B, by y
};

struct PracticeCheck {
  CheckOutcome outcome = CheckOutcome::NotReached;
  std::string_view outcomeWord = "not_reached";  // batch word
  std::string notice;  // Persian: for a refusal, the datum or dimension and what to change
  CheckWall wall;
  CheckSoil soil;
  std::vector<PracticeCheckRow> rows;  // in PracticeCheckId order, those that apply
  std::vector<SteelRow> steel;
  StabilityCase stability;
  bool seismicCase = false;      // kh > 0
  bool seismicUnstable = false;  // kh > 0 and phi - beta - psi < 0
  StabilityCase seismic;
  std::vector<WallLoad> seismicLoads;  // the seismic case's increments and inertia forces
  double Ka = kNotReached;
  double K0 = kNotReached;  // at rest; NaN when the pressure is active
  double KAE = kNotReached;
  bool wood = false;  // at rest in an earthquake: Wood's increment, not Mononobe-Okabe's
  // The strip and line loads on the plane through the heel's end, in the
  // order of their thrusts (LoadKind::SurfaceLoad) in `loads`.
  std::vector<SurfaceLoadPressure> surfaceLoads;
  double Kp = kNotReached;          // passive, the soil under the footing (when counted)
  double Hvirtual = kNotReached;    // H' = Htot + Lb tan(beta), the plane through the heel end, m
  double crackDepth = kNotReached;  // z0 of the tension crack, m below the backfill's top
  std::vector<WallLoad> loads;      // every force of the service case, in the order summed
  CheckDrawing drawing;

  int FailingCount() const;
  // The row of check `id`; null when the check has none for it.
  const PracticeCheckRow* RowOf(PracticeCheckId id) const {
    for (const PracticeCheckRow& row : rows) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
  // The steel row of member `id`; null when the check has none for it.
  const SteelRow* SteelOf(SteelId id) const {
    for (const SteelRow& row : steel) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};

// Whether the check writes the formula of each row: the views show them; the
// batch needs only the figures and the bars, and writing some hundred
// numbers into texts costs several times the whole computation.
enum class CheckFormulas { Written, Omitted };
