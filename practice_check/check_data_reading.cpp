#include "practice_check/check_data_reading.h"

#include <cmath>
#include <limits>

#include "design/notices.h"
#include "practice_check/check_notices.h"

bool SetDimensions::KeySet() const { return !std::isnan(keyDepth) || !std::isnan(keyWidth); }

namespace {

// Where a datum's value goes: a member of CheckSoil, or (a dimension, cm) of
// SetDimensions, or (an option) a flag of CheckSoil.
struct DatumRule {
  const char* key;
  double CheckSoil::*soil = nullptr;
  double SetDimensions::*dimension = nullptr;
  bool CheckSoil::*option = nullptr;  // true for the second option word
  int surface = -1;                   // a strip's or line load's figure: its index in SurfaceFigure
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

const CheckDatum& Datum(std::string_view key) { return kCheckData[CheckDatumIndex(key)]; }

// One rule for each datum of kCheckData, in its order.
constexpr std::array<DatumRule, kCheckData.size()> kRules{{
    {"B_check_cm", nullptr, &SetDimensions::B},
    {"t_check_cm", nullptr, &SetDimensions::t},
    {"toe_check_cm", nullptr, &SetDimensions::toe},
    {"stem_top_cm", nullptr, &SetDimensions::stemTop},
    {"stem_base_cm", nullptr, &SetDimensions::stemBase},
    {"key_depth_cm", nullptr, &SetDimensions::keyDepth},
    {"key_width_cm", nullptr, &SetDimensions::keyWidth},
    {"stem_front_batter_cm", nullptr, &SetDimensions::frontBatter},
    {"beta", &CheckSoil::beta},
    {"backfill_cohesion", nullptr, nullptr, &CheckSoil::tensionCrack},
    {"passive", nullptr, nullptr, &CheckSoil::passiveCounted},
    {"phi_foundation", &CheckSoil::phiFoundation},
    {"gamma_foundation", &CheckSoil::gammaFoundation},
    {"c_foundation", &CheckSoil::cFoundation},
    {"earth_pressure", nullptr, nullptr, &CheckSoil::atRest},
    {"bearing", nullptr, nullptr, &CheckSoil::bearingComputed},
    {"FS_bearing_min", &CheckSoil::fsBearingMin},
    {"FS_bearing_seismic_min", &CheckSoil::fsBearingSeismicMin},
    {"sliding_resistance", nullptr, nullptr, &CheckSoil::slidingOnSoil},
    {"k1", &CheckSoil::k1},
    {"k2", &CheckSoil::k2},
    {"passive_front", nullptr, nullptr, &CheckSoil::passiveFront},
    {"FS_overturning_min", &CheckSoil::fsOverturningMin},
    {"FS_sliding_min", &CheckSoil::fsSlidingMin},
    {"kh", &CheckSoil::kh},
    {"kv", &CheckSoil::kv},
    {"hw", &CheckSoil::hw},
    {"gamma_sat", &CheckSoil::gammaSat},
    {"FS_overturning_seismic_min", &CheckSoil::fsOverturningSeismicMin},
    {"FS_sliding_seismic_min", &CheckSoil::fsSlidingSeismicMin},
    {"qa_seismic_factor", &CheckSoil::qaSeismicFactor},
    {"cover_earth_mm", &CheckSoil::coverEarth},
    {"cover_formed_mm", &CheckSoil::coverFormed},
    {"stem_dowels", nullptr, nullptr, &CheckSoil::continuousStemBars},
    {"footing_size_effect", nullptr, nullptr, &CheckSoil::footingSizeEffect},
    {"price_concrete", &CheckSoil::priceConcrete},
    {"price_steel", &CheckSoil::priceSteel},
    {"strip1_q", nullptr, nullptr, nullptr, 0},
    {"strip1_b_m", nullptr, nullptr, nullptr, 1},
    {"strip1_a_m", nullptr, nullptr, nullptr, 2},
    {"strip2_q", nullptr, nullptr, nullptr, 3},
    {"strip2_b_m", nullptr, nullptr, nullptr, 4},
    {"strip2_a_m", nullptr, nullptr, nullptr, 5},
    {"strip3_q", nullptr, nullptr, nullptr, 6},
    {"strip3_b_m", nullptr, nullptr, nullptr, 7},
    {"strip3_a_m", nullptr, nullptr, nullptr, 8},
    {"line1_Q", nullptr, nullptr, nullptr, 9},
    {"line1_a_m", nullptr, nullptr, nullptr, 10},
    {"line2_Q", nullptr, nullptr, nullptr, 11},
    {"line2_a_m", nullptr, nullptr, nullptr, 12},
    {"line3_Q", nullptr, nullptr, nullptr, 13},
    {"line3_a_m", nullptr, nullptr, nullptr, 14},
}};

constexpr bool RulesFollowTheData() {
  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    if (std::string_view(kRules[i].key) != kCheckData[i].key) return false;
    const bool option = kCheckData[i].kind == CheckDatumKind::Option;
    if (option != (kRules[i].option != nullptr)) return false;
    const int targets =
        (kRules[i].soil != nullptr) + (kRules[i].dimension != nullptr) + (kRules[i].surface >= 0);
    if (!option && targets != 1) return false;
  }
  return true;
}
static_assert(RulesFollowTheData(), "one rule for each datum of kCheckData, in its order");

// Unit weight of water, t/m3.
constexpr double kWaterUnitWeight = 1;

// Whether `value` lies on the allowed side of `bound`, whose value in the
// datum's unit is `limit`. Htot is the run's single-precision figure (4.2 is
// held as 4.1999998): a datum typed up to a multiple of it is taken in the
// same precision.
bool Within(const DatumBound& bound, double limit, double value, bool least) {
  if (bound.kind == BoundKind::None) return true;
  if (bound.kind == BoundKind::Htot) {
    const double step = std::fabs(limit) * std::numeric_limits<float>::epsilon();
    limit += least ? -step : step;
  }
  if (least) return bound.included ? value >= limit : value > limit;
  return bound.included ? value <= limit : value < limit;
}

// The refusal of a value outside its range; empty when it lies inside.
std::string RangeRefusal(const CheckDatum& datum, double value, const CheckSoil& soil, double Htot,
                         const NumberFormat& format) {
  const RangeLimits limits = RangeLimitsOf(datum, Htot, soil.phi);
  const DatumRange& range = datum.range;
  const bool atIncludedLeast =
      range.low.kind != BoundKind::None && range.low.included && value == limits.low;
  if (!atIncludedLeast && !(Within(range.low, limits.low, value, true) &&
                            Within(range.high, limits.high, value, false))) {
    return check_notice::OutsideRange(datum, limits, format);
  }
  // With water behind the wall the saturated soil is at least as heavy as the water.
  if (&datum == &kCheckData[CheckDatumIndex("gamma_sat")] && soil.hw > 0 &&
      value < kWaterUnitWeight) {
    return check_notice::SaturatedBelowWater(datum);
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

// The saturated unit weight an empty box means, t/m3, unless gamma is larger.
constexpr double kSaturatedWeightDefault = 2.0;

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
    if (datum.kind == CheckDatumKind::Option) {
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
    reading.refusal = RangeRefusal(datum, parsed.value, soil, Htot, format);
    if (!reading.refusal.empty()) return reading;
    if (rule.surface >= 0) {
      SurfaceFigure(soil.surfaceLoads, rule.surface) = parsed.value;
    } else if (rule.dimension != nullptr) {
      reading.set.*rule.dimension = parsed.value / kCentimetresPerMetre;
    } else {
      soil.*rule.soil = parsed.value;
    }
  }
  if (soil.priceConcrete == 0 && soil.priceSteel == 0) {
    reading.refusal = check_notice::PricesBothZero(kCheckData[CheckDatumIndex("price_concrete")],
                                                   kCheckData[CheckDatumIndex("price_steel")]);
    return reading;
  }
  // A strip's q with no width would be no load at all: the engineer meant one.
  constexpr const char* kStripWidths[kSurfaceLoadCount] = {"strip1_b_m", "strip2_b_m",
                                                           "strip3_b_m"};
  for (std::size_t i = 0; i < kSurfaceLoadCount; ++i) {
    const StripLoad& strip = soil.surfaceLoads.strips[i];
    if (strip.q > 0 && !(strip.b > 0)) {
      reading.refusal = check_notice::StripWithoutWidth(Datum(kStripWidths[i]));
      return reading;
    }
  }
  return reading;
}
