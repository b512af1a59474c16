#include "practice_check/check_data_reading.h"

#include <cmath>

#include "design/notices.h"
#include "practice_check/check_notices.h"

bool SetDimensions::KeySet() const { return !std::isnan(keyDepth) || !std::isnan(keyWidth); }

namespace {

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
  Price,                // 0 or more (both prices 0 are refused after reading)
  Option,
};

struct DatumRule {
  const char* key;
  Range range;
  double CheckSoil::*soil = nullptr;
  double SetDimensions::*dimension = nullptr;
  bool CheckSoil::*option = nullptr;  // true for the second option word
};

// One rule for each datum of kCheckData, in its order.
constexpr std::array<DatumRule, kCheckData.size()> kRules{{
    {"B_check_cm", Range::Dimension, nullptr, &SetDimensions::B},
    {"t_check_cm", Range::Dimension, nullptr, &SetDimensions::t},
    {"toe_check_cm", Range::Dimension, nullptr, &SetDimensions::toe},
    {"stem_top_cm", Range::Dimension, nullptr, &SetDimensions::stemTop},
    {"stem_base_cm", Range::Dimension, nullptr, &SetDimensions::stemBase},
    {"key_depth_cm", Range::Dimension, nullptr, &SetDimensions::keyDepth},
    {"key_width_cm", Range::Dimension, nullptr, &SetDimensions::keyWidth},
    {"beta", Range::Slope, &CheckSoil::beta},
    {"backfill_cohesion", Range::Option, nullptr, nullptr, &CheckSoil::tensionCrack},
    {"passive", Range::Option, nullptr, nullptr, &CheckSoil::passiveCounted},
    {"phi_foundation", Range::Angle, &CheckSoil::phiFoundation},
    {"gamma_foundation", Range::Positive, &CheckSoil::gammaFoundation},
    {"FS_overturning_min", Range::AtLeastOne, &CheckSoil::fsOverturningMin},
    {"FS_sliding_min", Range::AtLeastOne, &CheckSoil::fsSlidingMin},
    {"kh", Range::SeismicCoefficient, &CheckSoil::kh},
    {"kv", Range::VerticalCoefficient, &CheckSoil::kv},
    {"hw", Range::WaterHeight, &CheckSoil::hw},
    {"gamma_sat", Range::SaturatedWeight, &CheckSoil::gammaSat},
    {"FS_overturning_seismic_min", Range::AtLeastOne, &CheckSoil::fsOverturningSeismicMin},
    {"FS_sliding_seismic_min", Range::AtLeastOne, &CheckSoil::fsSlidingSeismicMin},
    {"qa_seismic_factor", Range::AtLeastOne, &CheckSoil::qaSeismicFactor},
    {"footing_size_effect", Range::Option, nullptr, nullptr, &CheckSoil::footingSizeEffect},
    {"price_concrete", Range::Price, &CheckSoil::priceConcrete},
    {"price_steel", Range::Price, &CheckSoil::priceSteel},
}};

constexpr bool RulesFollowTheData() {
  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    if (std::string_view(kRules[i].key) != kCheckData[i].key) return false;
  }
  return true;
}
static_assert(RulesFollowTheData(), "one rule for each datum of kCheckData, in its order");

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
    case Range::Price:
      return value >= 0 ? "" : check_notice::PriceNegative(datum);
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
  soil.gammaSat = soil.gamma;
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
      continue;
    }
    const Parsed<double> parsed = ParseDouble(text, format);
    if (parsed.status != ParseStatus::Ok) {
      reading.refusal = NumberRefusal(datum, parsed.status, format);
      return reading;
    }
    reading.refusal = RangeRefusal(datum, rule.range, parsed.value, soil, Htot);
    if (!reading.refusal.empty()) return reading;
    if (rule.dimension != nullptr) {
      reading.set.*rule.dimension = parsed.value / kCentimetresPerMetre;
    } else {
      soil.*rule.soil = parsed.value;
    }
  }
  if (soil.priceConcrete == 0 && soil.priceSteel == 0) {
    reading.refusal = check_notice::PricesBothZero(kCheckData[CheckDatumIndex("price_concrete")],
                                                   kCheckData[CheckDatumIndex("price_steel")]);
  }
  return reading;
}
