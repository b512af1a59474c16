#pragma once

#include <string_view>

// Where a design run ended, one kind for each way it can end. The names are
// those of a results table ("complete", "heel_shear", ...).
enum class StopKind {
  Complete,       // reached its end with MsgComplete, with or without a shear key
  SizeFactor,     // k above 5: the method does not apply
  Overturning,    // MR/MO below 1.5
  MiddleThird,    // |e| above B/6
  Bearing,        // the larger edge pressure above qa
  HeelShear,      // vu above vc at the heel
  HeelFlexure,    // the heel cannot be reinforced
  ToeShear,       // vu above vc at the toe
  ToeFlexure,     // the toe cannot be reinforced
  StemShear,      // vu above vc at one of the three stem sections
  StemFlexure,    // a stem section cannot be reinforced
  InvalidInput,   // an input that is not a number or lies outside its physical range
  OutsideMethod,  // a limit of the method: zero divisor, negative root, non-finite value,
                  // d <= 0, a toe of no length
};

// The limits of the method: data for which a formula has no value. Each ends
// the run (StopKind::OutsideMethod) with a notice that names the inputs that
// lead there.
enum class MethodLimit {
  None,
  TotalHeight,          // H + Df, or the earth thrust on it, beyond what can be held
  UnitWeight,           // gamma gives no backfill weight to divide by
  FrictionAngle,        // phi gives no pressure coefficient
  Surcharge,            // q gives no finite thrust
  Cohesion,             // c beyond what can be held
  NegativeOverturning,  // the cohesion term outweighs both thrusts: MO < 0, sqrt of a negative
  Loads,                // moments or widths beyond what can be held
  NoThrust,             // the thrusts cancel: MO = 0 or Ps + Pa = 0, a zero divisor
  ToeOfNoLength,        // B x 0.5 - t <= 0: the footing thicker than half its width
  Proportions,          // stability figures without value (no weight to divide by)
  ThinSection,          // d <= 0: a section thinner than the cover to its steel
  SectionMaterials,     // fc or fy give no allowable stress or steel ratio
  SectionLoads,         // a section's stress or moment beyond what can be held
};

// "complete", "size_factor", ... "outside_method".
std::string_view StopKindName(StopKind kind);

// The five reinforced sections, in the order the run designs them.
enum class SectionId { Heel, Toe, StemHalf, Stem08, StemBase };
inline constexpr int kSectionCount = 5;

// The ways a section ends a run, by section (the three stem sections share theirs).
StopKind ShearStop(SectionId section);
StopKind FlexureStop(SectionId section);
