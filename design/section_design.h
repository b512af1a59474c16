#pragma once

#include "design/stage_result.h"

// Concrete strength and steel yield stress, kg/cm2, as read from their boxes.
struct Materials {
  float fc = 0;
  float fy = 0;
};

// What a section is given by the footing or stem design: a strip of wall
// 100 cm wide.
struct SectionLoads {
  double Vu = 0;  // factored shear, kg per metre of wall
  double Mu = 0;  // factored moment, kg.m per metre of wall
  double d = 0;   // effective depth: thickness less 6.5 cm to the steel, cm
};

enum class SectionVerdict { Passes, Fails, Incomputable };

struct ShearCheck {
  double vu = 0;  // shear stress, kg/cm2
  double vc = 0;  // allowable shear stress, kg/cm2
  SectionVerdict verdict = SectionVerdict::Incomputable;
};

// The section's shear stress against the concrete's allowable stress.
ShearCheck CheckSectionShear(double Vu, double d, const Materials& materials);

struct FlexureDesign {
  double Mn = 0;        // required nominal moment, kg.cm per metre of wall
  double Rn = 0;        // strength coefficient, kg/cm2
  double m = 0;         // fy / (0.85 fc)
  double radicand = 0;  // 1 - 2 m Rn / fy
  double rhoMin = 0;    // minimum steel ratio
  double rhoMax = 0;    // maximum steel ratio
  double rho = 0;       // steel ratio of the section
  double As = 0;        // steel area, cm2 per metre of wall
  SectionVerdict verdict = SectionVerdict::Incomputable;
};

// The steel ratio and area that carry the moment, or Fails when the section
// cannot be reinforced (no real root, or rho not below rhoMax).
FlexureDesign DesignSectionFlexure(double Mu, double d, const Materials& materials);

// One section of the run: the shear check, then the flexural design. Gives
// the steel area As, cm2 per metre of wall, or stops with MsgShear,
// MsgFlexure, or a notice when the section has no effective depth.
StageResult<double> DesignSection(const SectionLoads& loads, const Materials& materials);
