#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "design/boxes.h"
#include "design/check_rows.h"
#include "design/design_inputs.h"
#include "design/earth_pressure.h"
#include "design/footing_design.h"
#include "design/number_text.h"
#include "design/run_outcome.h"
#include "design/section_design.h"
#include "design/stability.h"
#include "design/stem_design.h"

// The record of one design run: every figure the run computed, kept as the
// run computed it (the box texts are made from these same values), and
// where the run ended. Figures the run did not reach are NaN (kNotReached).
// Units are those of the stages: m, kg/m3, kg/m2, kg/m, kg.m/m; sections in
// cm, kg/cm2 and cm2 per metre of wall. Texts for the views (names, formulas
// with their numbers) are made on demand by the functions below, never by
// the run itself.
struct DesignRecord {
  StopKind stop = StopKind::InvalidInput;
  MethodLimit limit = MethodLimit::None;  // the limit that stopped the run (OutsideMethod)
  std::string notice;  // the text that ended the run early in Text6: a check's message or a
                       // notice; empty after a complete run (Text6 then shows MsgComplete)

  DesignInputs inputs;     // the numbers as read, up to the input that stopped the run
  InputStop inputStop;     // the input that stopped the run, if one did
  double q = kNotReached;  // surcharge as converted after the size-factor gate, t/m2

  EarthPressure pressure;
  double toeLength = kNotReached;  // B x 0.5 - t, the toe beyond the stem face, m
  Stability stability;
  FootingFigures footing;
  StemFigures stem;
  std::array<SectionFigures, kSectionCount> sections;  // in SectionId order
  Sliding sliding;

  bool Complete() const { return stop == StopKind::Complete; }
};

// The click of Command1 with its record: reads the eleven design data, writes
// the boxes exactly as RunDesign does (RunDesign is this, record dropped) and
// returns what the run computed. Never throws.
DesignRecord DesignWall(Boxes& boxes, const NumberFormat& format);

// ---- Every named quantity ---------------------------------------------------

enum class QuantityGroup { EarthPressure, Stability, Footing, Stem, Sliding };

struct NamedQuantity {
  QuantityGroup group;
  std::string_view symbol;   // "MR", as the formulas write it
  std::string_view meaning;  // Persian
  std::string_view unit;     // "kg.m/m", ASCII
  double value;              // NaN when not reached
};

// The quantities of the earth pressure, stability, footing, stem and sliding
// stages, in the order the run computes them (the five sections' own figures
// are in record.sections).
std::vector<NamedQuantity> Quantities(const DesignRecord& record);

// ---- The five sections -------------------------------------------------------

// The section's name in Persian ("پاشنه", "پای دیوار", ...).
std::string_view SectionName(SectionId section);

// One column of the sections table: Mu, d, vu, vc, rho, rhoMin, rhoMax, As.
struct SectionColumn {
  std::string_view symbol;
  std::string_view unit;                   // ASCII
  double (*value)(const SectionFigures&);  // NaN where the section did not get that far
};

// The columns in that order.
const std::vector<SectionColumn>& SectionColumns();

// A column's heading: its symbol, and its unit in brackets where it has one.
std::string SectionColumnHeading(const SectionColumn& column);

// A column's figure of a section; NaN for a section the run did not reach.
double SectionColumnValue(const SectionColumn& column, const SectionFigures& section);

// ---- Quantities per metre of wall -------------------------------------------

struct ConcreteVolumes {
  double stem = kNotReached;     // m3 per metre of wall: (0.3 + t)/2 x (Htot - t)
  double footing = kNotReached;  // m3 per metre of wall: B x t
};

// From the computed B, t and stem height (not the rounded texts); NaN where
// the run did not reach the proportions.
ConcreteVolumes ConcreteVolumesOf(const DesignRecord& record);
