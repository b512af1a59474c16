#pragma once

#include "design/check_relation.h"
#include "design/length_units.h"
#include "design/run_outcome.h"
#include "design/stage_result.h"
#include "design/wall_constants.h"

// ---- The figures of strength design the sections use -------------------------

// Strength reduction factors: flexure and shear.
inline constexpr double kFlexurePhi = 0.9;
inline constexpr double kShearPhi = 0.85;

// The shear stress's divisor, cm: phi 0.85 times the 100 cm strip (vu =
// Vu / (85 d) with d in cm).
inline constexpr double kShearStrip = kShearPhi * kStripWidth;
static_assert(kShearStrip == 85);

// The allowable shear stress of the concrete is this times sqrt(fc), kg/cm2.
inline constexpr double kShearStressFactor = 0.53;

// The depth of the rectangular stress block's stress, as a share of fc.
inline constexpr double kStressBlockFactor = 0.85;

// rhoMax is this share of the balanced steel ratio, with beta1 taken as
// 0.85 whatever the concrete.
inline constexpr double kBalancedShare = 0.75;
inline constexpr double kBeta1 = 0.85;
inline constexpr double kRhoMaxFactor = kBalancedShare * kStressBlockFactor * kBeta1;
static_assert(kRhoMaxFactor == 0.541875);

// Es times the concrete's crushing strain, 2 000 000 x 0.003 kg/cm2: the
// balanced ratio's 6000 / (fy + 6000).
inline constexpr double kBalancedStrainStress = 6000;

// The minimum steel ratio is 14 / fy (fy in kg/cm2), unless a third more
// steel than the analysis asks for is less.
inline constexpr float kMinimumSteelNumerator = 14;
inline constexpr double kAnalysisSteelFactor = 1.33;

// Concrete strength and steel yield stress, kg/cm2, as read from their boxes.
struct Materials {
  float fc = 0;
  float fy = 0;
};

// What a section is given by the footing or stem design: a strip of wall
// 100 cm wide.
struct SectionLoads {
  double Vu = kNotReached;  // factored shear, kg per metre of wall
  double Mu = kNotReached;  // factored moment, kg.m per metre of wall
  double d = kNotReached;   // effective depth: thickness less 6.5 cm to the steel, cm
};

enum class SectionVerdict { Passes, Fails, Incomputable };

struct ShearCheck {
  double vu = kNotReached;  // shear stress, kg/cm2
  double vc = kNotReached;  // allowable shear stress, kg/cm2
  SectionVerdict verdict = SectionVerdict::Incomputable;
};

// The section holds in shear while vu <= vc.
inline constexpr Relation kShearRelation = Relation::AtMost;

// The section's shear stress against the concrete's allowable stress.
ShearCheck CheckSectionShear(double Vu, double d, const Materials& materials);

struct FlexureDesign {
  double Mn = kNotReached;        // required nominal moment, kg.cm per metre of wall
  double Rn = kNotReached;        // strength coefficient, kg/cm2
  double m = kNotReached;         // fy / (0.85 fc)
  double radicand = kNotReached;  // 1 - 2 m Rn / fy
  double rhoMin = kNotReached;    // minimum steel ratio
  double rhoMax = kNotReached;    // maximum steel ratio
  double rho = kNotReached;       // steel ratio of the section
  double As = kNotReached;        // steel area, cm2 per metre of wall
  SectionVerdict verdict = SectionVerdict::Incomputable;
};

// The steel ratio has a real root while 1 - 2*m*Rn/fy >= 0, and the
// section is under-reinforced while rho < rhoMax.
inline constexpr Relation kRealRootRelation = Relation::AtLeast;
inline constexpr Relation kSteelRatioRelation = Relation::Below;

// The steel ratio and area that carry the moment, or Fails when the section
// cannot be reinforced (no real root, or rho not below rhoMax).
FlexureDesign DesignSectionFlexure(double Mu, double d, const Materials& materials);

// Everything one section of the run computes: what it was given, its shear
// check and its flexural design. A step the section did not reach keeps its
// default (NaN figures, verdict Incomputable).
struct SectionFigures {
  bool reached = false;  // the run came to this section
  SectionLoads loads;
  ShearCheck shear;
  FlexureDesign flexure;
};

// One section of the run: the shear check, then the flexural design. Gives
// the section's figures (the steel area is flexure.As, cm2 per metre of
// wall), or stops with MsgShear, MsgFlexure, or a notice when the section
// has no effective depth or its figures no value.
StageResult<SectionFigures> DesignSection(SectionId section, const SectionLoads& loads,
                                          const Materials& materials);
