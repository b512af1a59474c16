#pragma once

#include <array>
#include <string>

#include "design/number_text.h"
#include "practice_check/check_types.h"

// The strength design of one section of the wall to ACI 318-19, per metre of
// wall: flexure with its minimum and tension control, one-way shear without
// stirrups, shrinkage and temperature steel, the bars and their development
// length. Plain functions over the figures of one section; the loads and the
// member forces come from the check's statics.
//
// Inputs are in the window's units (moments t.m/m, shears t/m, depths and
// thicknesses cm, f'c and fy kg/cm2, a strip b = 1 m wide); the code's
// formulas are in MPa, mm and N, converted once with the constants below.
// Outputs are steel in cm2/m, forces in t/m and t.m/m, lengths in cm.

// 1 kg/cm2 in MPa (standard gravity, 9.80665 m/s2).
inline constexpr double kMpaPerKgPerCm2 = 0.0980665;
// 1 t (force) in N.
inline constexpr double kNewtonsPerTonne = 9806.65;
// Modulus of elasticity of the reinforcement, MPa (20.2.2.2).
inline constexpr double kSteelModulus = 200000;
// The strip designed, mm: one metre of wall.
inline constexpr double kStripWidthMm = 1000;

// f'c and fy, kg/cm2, as the run read them.
struct AciMaterials {
  double fc = kNotReached;
  double fy = kNotReached;
};

// The members whose sections are designed, each with its steel and its two
// check rows.
enum class SectionMember { Stem, Heel, Toe, Key };

// What the statics give one section.
struct SectionForces {
  double Mu = kNotReached;     // factored moment, t.m/m, positive with tension on the steel's face
  double Vu = kNotReached;     // factored shear at its critical section, t/m (sign ignored)
  double d = kNotReached;      // effective depth, cm
  double h = kNotReached;      // thickness, cm
  double cover = kNotReached;  // clear cover of the steel, cm: the bars' crack control (24.3.2)
  // The seismic combination's, when there is one (NaN otherwise): the section
  // takes the larger moment and the larger shear of the two.
  double seismicMu = kNotReached;
  double seismicVu = kNotReached;
  // The size effect of 22.5.5.1.3 in the section's one-way shear: the stem
  // always; a footing's member (heel, toe, key) only when the engineer asks,
  // 13.2.6.2 letting a shallow foundation take lambda_s = 1.
  bool sizeEffect = true;
};

// ---- Flexure (22.2, 22.3, 7.6.1.1, 21.2.2) ---------------------------------

inline constexpr double kPhiFlexure = 0.9;              // tension-controlled, Table 21.2.1
inline constexpr double kMinimumSteelRatio = 0.0018;    // 7.6.1.1, 24.4.3.2 (b h)
inline constexpr double kConcreteStrainLimit = 0.003;   // 22.2.2.1
inline constexpr double kTensionControlMargin = 0.003;  // Table 21.2.2: et >= ety + 0.003

struct FlexureFigures {
  double AsRequired = kNotReached;  // cm2/m; 0 for Mu <= 0; NaN for a negative root
  double AsMin = kNotReached;       // 0.0018 b h, cm2/m
  double AsUsed = kNotReached;      // the larger of the two, cm2/m; NaN for a negative root
  double beta1 = kNotReached;       // 22.2.2.4.3
  // Tension control, of the steel provided (TensionControlOf): NaN until given.
  double a = kNotReached;            // depth of the stress block, cm
  double c = kNotReached;            // depth of the neutral axis, cm
  double epsilonT = kNotReached;     // net tensile strain of the steel
  double epsilonTMin = kNotReached;  // fy/Es + 0.003
  bool otherFace = false;            // Mu <= 0: the other face is in tension
  bool rootNegative = false;         // the section is too thin for the moment
  bool tensionControlled = false;    // epsilonT >= epsilonTMin
};

// beta1 of the stress block for f'c in kg/cm2: 0.85 - 0.05 (f'c - 28)/7 in
// MPa, kept between 0.65 and 0.85 (Table 22.2.2.4.3).
double Beta1(double fc);

// The steel of a section under Mu (t.m/m), d and h in cm.
FlexureFigures DesignFlexure(double Mu, double d, double h, const AciMaterials& materials);

// a = As fy/(0.85 f'c b), c = a/beta1 and et = 0.003 (d - c)/c of the
// steel As cm2/m at depth d cm (22.2.2.4.1, 21.2.2): the figures' tension
// control, of the bars provided.
void TensionControlOf(FlexureFigures& figures, double As, double d, const AciMaterials& materials);

// phi Mn = 0.9 As fy (d - a/2) of As cm2/m at depth d cm, t.m/m.
double FlexuralStrength(double As, double d, const AciMaterials& materials);

// ---- One-way shear without stirrups (22.5.5.1) -----------------------------

inline constexpr double kPhiShear = 0.75;  // Table 21.2.1

struct ShearFigures {
  double lambdaS = kNotReached;  // size effect, sqrt(2/(1 + 0.004 d)) <= 1, d in mm
  double rhoW = kNotReached;     // As/(b d)
  double Vc = kNotReached;       // t/m, after the cap
  double VcMax = kNotReached;    // 0.42 sqrt(f'c) b d, t/m
  double phiVc = kNotReached;    // t/m
  bool capped = false;           // the cap governs
};

// The concrete's shear strength with As cm2/m at depth d cm; without the
// size effect lambda_s is 1.
ShearFigures ShearStrength(double As, double d, const AciMaterials& materials,
                           bool sizeEffect = true);

// ---- Shrinkage and temperature steel (24.4.3.2) ----------------------------

// 0.0018 b h for a thickness h cm, cm2/m.
double ShrinkageSteelArea(double h);

// The stem's horizontal steel, h its mean thickness (stem top and base, cm):
// two thirds at the front face, one third at the back.
std::array<SteelRow, 2> StemHorizontalSteel(double stemTop, double stemBase,
                                            const NumberFormat& format);

// The footing's longitudinal steel, h = t cm: half at the top, half at the
// bottom.
std::array<SteelRow, 2> FootingLongitudinalSteel(double t, const NumberFormat& format);

// ---- Bars -------------------------------------------------------------------

// The diameters tried, mm, the smallest first.
inline constexpr std::array<double, 10> kCheckBarDiameters{10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
inline constexpr double kSpacingStep = 2.5;           // cm: spacings are whole multiples
inline constexpr double kMinimumSpacing = 15;         // cm: the closest spacing the check accepts
inline constexpr double kMaximumSpacing = 45;         // cm, 7.7.2.3 and 24.4.3.3
inline constexpr double kFlexuralSpacingFactor = 3;   // smax = 3 h, 7.7.2.3
inline constexpr double kShrinkageSpacingFactor = 5;  // smax = 5 h, 24.4.3.3

enum class BarUse {
  Flexural,   // smax = min(3 h, 45 cm), 7.7.2.3
  Shrinkage,  // smax = min(5 h, 45 cm), 24.4.3.3
};

// Area of one bar of diameter db mm, cm2 (pi db^2/4, the exact pi).
double BarArea(double db);

// The largest spacing allowed, cm, for a thickness h cm.
double MaxBarSpacing(double h, BarUse use);

struct BarChoice {
  double diameter = kNotReached;    // mm; NaN when none fits
  double spacing = kNotReached;     // cm
  double AsProvided = kNotReached;  // cm2/m
  std::string text;                 // "Ø16@20", "Ø12@17.5"; "none" when none fits
};

// The smallest bar whose spacing s = 2.5 floor(min(100 Ab/As, smax)/2.5)
// is at least 15 cm, for As cm2/m in a section h cm thick; smax also kept
// within `crackLimit` cm where it has a value (24.3.2). An area or a
// thickness with no value gives an empty choice (no text).
BarChoice ChooseBars(double As, double h, BarUse use, const NumberFormat& format,
                     double crackLimit = kNotReached);

// ---- Crack control (24.3.2) ---------------------------------------------------

inline constexpr double kServiceStressShare = 2.0 / 3.0;  // fs = 2/3 fy, 24.3.2.1
inline constexpr double kCrackSpacingBase = 380;          // mm, Table 24.3.2
inline constexpr double kCrackSpacingCap = 300;           // mm
inline constexpr double kCrackStress = 280;               // MPa
inline constexpr double kCrackCoverFactor = 2.5;          // times cc

// The spacing of flexural bars in tension that keeps cracks fine, cm:
// s <= 380 (280/fs) - 2.5 cc and <= 300 (280/fs), fs = 2/3 fy, cc the clear
// cover cm from the tension face.
struct CrackControlSpacing {
  double fs = kNotReached;       // MPa
  double byCover = kNotReached;  // cm
  double cap = kNotReached;      // cm
  double smax = kNotReached;     // cm, the lesser
};
CrackControlSpacing CrackSpacing(double fy, double cc);

// ---- One member, as the check shows it --------------------------------------

struct MemberDesign {
  SteelRow steel;
  PracticeCheckRow flexure;  // id StemFlexure, HeelFlexure, ToeFlexure or KeyFlexure
  PracticeCheckRow shear;    // id StemShear, ...; NotComputed after a negative root
};

// The section of `member` designed under `forces`: its steel row (areas,
// bars), its flexure row (Mu against phi Mn of
// the bars provided; fails for a negative root, a section not
// tension-controlled, or no bar that fits) and its shear row (|Vu| against
// phi Vc). Formulas carry the run's numbers in `format`.
MemberDesign DesignMember(SectionMember member, const SectionForces& forces,
                          const AciMaterials& materials, const NumberFormat& format,
                          CheckFormulas formulas = CheckFormulas::Written);

// The member failing in flexure and in shear with no figure (a resultant it
// needs leaves the base); `note` says why.
MemberDesign MemberWithoutFigures(SectionMember member, std::string note);
