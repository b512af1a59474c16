#include "practice_check/check_data_reading.h"

#include <cmath>

#include "design/notices.h"
#include "practice_check/check_notices.h"

bool SetDimensions::KeySet() const { return !std::isnan(keyDepth) || !std::isnan(keyWidth); }

namespace {

const CheckDatum& Datum(std::string_view key) { return kCheckData[CheckDatumIndex(key)]; }

// What range a datum must lie in; its value goes to a member of CheckSoil,
// or (a dimension, cm) of SetDimensions.
enum class Range {
  Dimension,            // any number: whether the wall can be built is asked later
  Slope,                // 0, or from 0 up to but not including phi
  Angle,                // from 0 up to but not including 90 degrees
  Positive,             // above 0
  AtLeastOne,           // a least factor of safety: 1 or more
  SeismicCoefficient,   // kh: from 0 to 0.5
  VerticalCoefficient,  // kv: from -0.3 to 0.3
  WaterHeight,          // from 0 to Htot
  SaturatedWeight,      // above 0, and at least the water's with water behind the wall
  NonNegative,          // 0 or more
  Fraction,             // above 0, at most 1
  SurfaceLoad,          // 0 or more, into the strip and line loads
  Option,
};

struct DatumRule {
  const char* key;
  Range range;
  double CheckSoil::*soil = nullptr;
  double SetDimensions::*dimension = nullptr;
  bool CheckSoil::*option = nullptr;  // true for the second option word
  int surface = -1;                   // Range::SurfaceLoad: which figure of SurfaceLoads
};

// The figures of the strip and line loads in the order of their data:
// q, b, a of each strip, then Q, a of each line load.
double& SurfaceFigure(SurfaceLoads& loads, int index) {
  constexpr int kStripFigures = 3 * static_cast<int>(kSurfaceLoadCount);
  if (index < kStripFigures) {
    StripLoad& strip = loads.strips[index / 3];
    return index % 3 == 0 ? strip.q : index % 3 == 1 ? strip.b : strip.a;
  }
  LineLoad& line = loads.lines[(index - kStripFigures) / 2];
  return (index - kStripFigures) % 2 == 0 ? line.Q : line.a;
}

// One rule for each datum of kCheckData, in its order.
constexpr std::array<DatumRule, kCheckData.size()> kRules{{
    {"B_check_cm", Range::Dimension, nullptr, &SetDimensions::B},
    {"t_check_cm", Range::Dimension, nullptr, &SetDimensions::t},
    {"toe_check_cm", Range::Dimension, nullptr, &SetDimensions::toe},
    {"stem_top_cm", Range::Dimension, nullptr, &SetDimensions::stemTop},
    {"stem_base_cm", Range::Dimension, nullptr, &SetDimensions::stemBase},
    {"key_depth_cm", Range::Dimension, nullptr, &SetDimensions::keyDepth},
    {"key_width_cm", Range::Dimension, nullptr, &SetDimensions::keyWidth},
    {"stem_front_batter_cm", Range::Dimension, nullptr, &SetDimensions::frontBatter},
    {"beta", Range::Slope, &CheckSoil::beta},
    {"backfill_cohesion", Range::Option, nullptr, nullptr, &CheckSoil::tensionCrack},
    {"passive", Range::Option, nullptr, nullptr, &CheckSoil::passiveCounted},
    {"phi_foundation", Range::Angle, &CheckSoil::phiFoundation},
    {"gamma_foundation", Range::Positive, &CheckSoil::gammaFoundation},
    {"c_foundation", Range::NonNegative, &CheckSoil::cFoundation},
    {"earth_pressure", Range::Option, nullptr, nullptr, &CheckSoil::atRest},
    {"bearing", Range::Option, nullptr, nullptr, &CheckSoil::bearingComputed},
    {"FS_bearing_min", Range::AtLeastOne, &CheckSoil::fsBearingMin},
    {"FS_bearing_seismic_min", Range::AtLeastOne, &CheckSoil::fsBearingSeismicMin},
    {"sliding_resistance", Range::Option, nullptr, nullptr, &CheckSoil::slidingOnSoil},
    {"k1", Range::Fraction, &CheckSoil::k1},
    {"k2", Range::Fraction, &CheckSoil::k2},
    {"passive_front", Range::Option, nullptr, nullptr, &CheckSoil::passiveFront},
    {"FS_overturning_min", Range::AtLeastOne, &CheckSoil::fsOverturningMin},
    {"FS_sliding_min", Range::AtLeastOne, &CheckSoil::fsSlidingMin},
    {"kh", Range::SeismicCoefficient, &CheckSoil::kh},
    {"kv", Range::VerticalCoefficient, &CheckSoil::kv},
    {"hw", Range::WaterHeight, &CheckSoil::hw},
    {"gamma_sat", Range::SaturatedWeight, &CheckSoil::gammaSat},
    {"FS_overturning_seismic_min", Range::AtLeastOne, &CheckSoil::fsOverturningSeismicMin},
    {"FS_sliding_seismic_min", Range::AtLeastOne, &CheckSoil::fsSlidingSeismicMin},
    {"qa_seismic_factor", Range::AtLeastOne, &CheckSoil::qaSeismicFactor},
    {"strip1_q", Range::SurfaceLoad, nullptr, nullptr, nullptr, 0},
    {"strip1_b_m", Range::SurfaceLoad, nullptr, nullptr, nullptr, 1},
    {"strip1_a_m", Range::SurfaceLoad, nullptr, nullptr, nullptr, 2},
    {"strip2_q", Range::SurfaceLoad, nullptr, nullptr, nullptr, 3},
    {"strip2_b_m", Range::SurfaceLoad, nullptr, nullptr, nullptr, 4},
    {"strip2_a_m", Range::SurfaceLoad, nullptr, nullptr, nullptr, 5},
    {"strip3_q", Range::SurfaceLoad, nullptr, nullptr, nullptr, 6},
    {"strip3_b_m", Range::SurfaceLoad, nullptr, nullptr, nullptr, 7},
    {"strip3_a_m", Range::SurfaceLoad, nullptr, nullptr, nullptr, 8},
    {"line1_Q", Range::SurfaceLoad, nullptr, nullptr, nullptr, 9},
    {"line1_a_m", Range::SurfaceLoad, nullptr, nullptr, nullptr, 10},
    {"line2_Q", Range::SurfaceLoad, nullptr, nullptr, nullptr, 11},
    {"line2_a_m", Range::SurfaceLoad, nullptr, nullptr, nullptr, 12},
    {"line3_Q", Range::SurfaceLoad, nullptr, nullptr, nullptr, 13},
    {"line3_a_m", Range::SurfaceLoad, nullptr, nullptr, nullptr, 14},
}};

constexpr bool RulesFollowTheData() {
  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    if (std::string_view(kRules[i].key) != kCheckData[i].key) return false;
  }
  return true;
}
static_assert(RulesFollowTheData(), "one rule for each datum of kCheckData, in its order");

// The saturated unit weight an empty box means, t/m3, unless gamma is larger.
constexpr double kSaturatedWeightDefault = 2.0;
// The largest kh and |kv| the seismic case takes.
constexpr double kLargestKh = 0.5;
constexpr double kLargestKv = 0.3;
// Unit weight of water, t/m3.
constexpr double kWaterUnitWeight = 1;
// The largest angle, degrees (excluded).
constexpr double kRightAngle = 90;

// The refusal of a value outside its range; empty when it lies inside.
std::string RangeRefusal(const CheckDatum& datum, Range range, double value, const CheckSoil& soil,
                         double Htot) {
  switch (range) {
    case Range::Dimension:
    case Range::Option:
      return "";
    case Range::NonNegative:
    case Range::SurfaceLoad:
      return value >= 0 ? "" : check_notice::Negative(datum);
    case Range::Fraction:
      return value > 0 && value <= 1 ? "" : check_notice::OutsideFraction(datum);
    case Range::Slope:
      return value == 0 || (value > 0 && value < soil.phi) ? ""
                                                           : check_notice::SlopeOutOfRange(datum);
    case Range::Angle:
      return value >= 0 && value < kRightAngle ? "" : notice::AngleOutOfRange(datum.words);
    case Range::Positive:
      return value > 0 ? "" : notice::NotPositive(datum.words);
    case Range::AtLeastOne:
      return value >= 1 ? "" : check_notice::BelowOne(datum);
    case Range::SeismicCoefficient:
      return value >= 0 && value <= kLargestKh ? ""
                                               : check_notice::OutsideInterval(datum, "0", "0.5");
    case Range::VerticalCoefficient:
      return std::fabs(value) <= kLargestKv ? ""
                                            : check_notice::OutsideInterval(datum, "-0.3", "0.3");
    case Range::WaterHeight:
      // Htot is the run's single-precision figure (4.2 is held as 4.1999998):
      // water typed up to the wall's top is compared in the same precision.
      return value >= 0 && static_cast<float>(value) <= static_cast<float>(Htot)
                 ? ""
                 : check_notice::WaterAboveWall(datum);
    case Range::SaturatedWeight:
      if (!(value > 0)) return notice::NotPositive(datum.words);
      return soil.hw > 0 && value < kWaterUnitWeight ? check_notice::SaturatedBelowWater(datum)
                                                     : "";
  }
  return "";
}

std::string NumberRefusal(const CheckDatum& datum, ParseStatus status, const NumberFormat& format) {
  switch (status) {
    case ParseStatus::Ok:
      return "";
    case ParseStatus::NotANumber:
      return notice::NotANumber(datum.words);
    case ParseStatus::OutOfRange:
      return notice::OutOfRange(datum.words);
    case ParseStatus::ThousandsSeparator:
      return notice::ThousandsSeparator(datum.words, format);
  }
  return notice::NotANumber(datum.words);
}

}  // namespace

CheckDataReading ReadCheckData(const DesignRecord& record, const CheckDataTexts& texts,
                               const NumberFormat& format) {
  CheckDataReading reading;
  CheckSoil& soil = reading.soil;
  const DesignInputs& in = record.inputs;
  soil.gamma = in.gamma;
  soil.fc = in.fc;
  soil.fy = in.fy;
  soil.qa = in.qa;
  soil.q = record.q;
  soil.phi = in.phi;
  soil.mu = in.mu;
  soil.c = in.c;
  // The soil under the footing is the backfill unless the engineer says otherwise.
  soil.phiFoundation = soil.phi;
  soil.gammaFoundation = soil.gamma;
  // Below the water a backfill weighs about 2 t/m3 saturated, never less
  // than its own gamma: taking gamma understated the pressure below the water.
  soil.gammaSat = std::fmax(kSaturatedWeightDefault, soil.gamma);
  soil.Df = in.Df;
  const double Htot = record.pressure.Htot;

  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    const CheckDatum& datum = kCheckData[i];
    const DatumRule& rule = kRules[i];
    const std::string& text = texts[i];
    if (text.empty()) continue;  // the default
    if (rule.range == Range::Option) {
      if (text == datum.options[0]) {
        soil.*rule.option = false;
      } else if (text == datum.options[1]) {
        soil.*rule.option = true;
      } else {
        reading.refusal = check_notice::UnknownOption(datum);
        return reading;
      }
      // The tension crack's pressure is that of a level backfill (the slope is read before).
      if (rule.option == &CheckSoil::tensionCrack && soil.tensionCrack && soil.beta != 0) {
        reading.refusal = check_notice::TensionCrackNeedsLevelBackfill(datum);
        return reading;
      }
      // Rankine's crack belongs to the active state (the crack's option is read before).
      if (rule.option == &CheckSoil::atRest && soil.atRest && soil.tensionCrack) {
        reading.refusal = check_notice::TensionCrackNeedsActive(Datum("backfill_cohesion"));
        return reading;
      }
      continue;
    }
    const Parsed<double> parsed = ParseDouble(text, format);
    if (parsed.status != ParseStatus::Ok) {
      reading.refusal = NumberRefusal(datum, parsed.status, format);
      return reading;
    }
    reading.refusal = RangeRefusal(datum, rule.range, parsed.value, soil, Htot);
    if (!reading.refusal.empty()) return reading;
    if (rule.range == Range::SurfaceLoad) {
      SurfaceFigure(soil.surfaceLoads, rule.surface) = parsed.value;
    } else if (rule.dimension != nullptr) {
      reading.set.*rule.dimension = parsed.value / kCentimetresPerMetre;
    } else {
      soil.*rule.soil = parsed.value;
    }
  }
  return reading;
}
