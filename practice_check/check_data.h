#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

// The data of the check to current practice beyond the eleven design data:
// the wall's dimensions as it will be built, the backfill's slope and
// options, the soil under the footing, the stability limits, and the
// earthquake and water cases. Each is kept as a text, as the user typed it;
// an empty text means the default named here. The key is the same in a
// design file's "check" object and as an optional column of a stations
// table, so one table serves the design file, the batch and the details
// window.
enum class CheckDatumKind {
  Number,  // read with the window's number grammar
  Option,  // one of the words listed in `options`, in the file and the batch as written
};

// What one side of a datum's physical range is measured against.
enum class BoundKind {
  None,    // no bound on this side: a dimension's least is the wall's own question (check_wall.h)
  Number,  // the number itself, in the datum's unit
  Htot,    // a multiple of the wall's height from the footing's underside; a length in m or cm
  Phi,     // a multiple of the backfill's friction angle phi; an angle in degrees
};

struct DatumBound {
  BoundKind kind = BoundKind::None;
  double value = 0;      // the number, or the multiple of Htot or phi
  bool included = true;  // whether the bound itself lies in the range
};

// Where a number of the check makes physical sense. A value at an included
// least bound always does (a level backfill on phi = 0).
struct DatumRange {
  DatumBound low;
  DatumBound high;
};

// The sides of a range, as the rows below write them.
constexpr DatumBound AtLeast(double value) { return {BoundKind::Number, value, true}; }
constexpr DatumBound Above(double value) { return {BoundKind::Number, value, false}; }
constexpr DatumBound AtMost(double value) { return {BoundKind::Number, value, true}; }
constexpr DatumBound Below(double value) { return {BoundKind::Number, value, false}; }
constexpr DatumBound AtMostTimesHtot(double multiple) { return {BoundKind::Htot, multiple, true}; }
constexpr DatumBound BelowPhi() { return {BoundKind::Phi, 1, false}; }
inline constexpr DatumBound kNoBound{};

struct CheckDatum {
  const char* key;         // file key and batch column
  std::string_view words;  // Persian label, by which notices name the datum
  const char* unit;        // ASCII unit, "" for a pure number or an option
  CheckDatumKind kind;
  std::string_view defaultWords;              // Persian: what an empty text means
  DatumRange range{};                         // a number's physical range; none for an option
  std::array<std::string_view, 2> options{};  // the option words, first the default
};

// The physical ranges the rows share. Unit weights of soils lie from 0.5
// (a light fill, pumice) to 3 t/m3 (beyond any rock); a least factor of
// safety from 1 (failure itself) to 10; an earthquake's kh up to 1 g and
// |kv| up to 0.5 g; a dimension of the wall up to Htot, a width up to 3 Htot.
inline constexpr DatumRange kWidthRange{kNoBound, AtMostTimesHtot(3)};
inline constexpr DatumRange kDimensionRange{kNoBound, AtMostTimesHtot(1)};
inline constexpr DatumRange kUnitWeightRange{AtLeast(0.5), AtMost(3)};
inline constexpr DatumRange kLeastFactorRange{AtLeast(1), AtMost(10)};
inline constexpr DatumRange kAngleRange{AtLeast(0), Below(90)};
inline constexpr DatumRange kStripRange{AtLeast(0), AtMost(100)};
inline constexpr DatumRange kLineRange{AtLeast(0), AtMost(1000)};
inline constexpr DatumRange kLoadDistanceRange{AtLeast(0), AtMostTimesHtot(10)};

// A price per m3 or per kg, in any currency: 0 or more; a trillion is beyond
// what any currency asks for a cubic metre of concrete.
inline constexpr DatumRange kPriceRange{AtLeast(0), AtMost(1e12)};

// The least clear covers, mm, ACI 318-19 Table 20.5.1.3.1: concrete cast
// against and permanently in contact with ground; formed and exposed to
// earth, bars of 16 mm and smaller, and bars of 18 mm and larger. No cover
// beyond 200 mm protects a bar better: a larger one is a slip of units.
inline constexpr double kCoverAgainstEarthMin = 75;
inline constexpr double kCoverFormedMin = 40;
inline constexpr double kCoverFormedLargeBarMin = 50;
inline constexpr double kCoverFormedLargeBar = 18;  // mm: the smallest bar that needs 50 mm
inline constexpr double kLargestCover = 200;        // mm

inline constexpr std::array<CheckDatum, 52> kCheckData{{
    // The wall as built; an empty box keeps the method's dimension.
    {"B_check_cm", "عرض پی", "cm", CheckDatumKind::Number, "عرض پی روش", kWidthRange},
    {"t_check_cm", "ضخامت پی", "cm", CheckDatumKind::Number, "ضخامت پی روش", kDimensionRange},
    {"toe_check_cm", "طول پنجه", "cm", CheckDatumKind::Number, "پنجه روش", kWidthRange},
    {"stem_top_cm", "ضخامت بالای دیوار", "cm", CheckDatumKind::Number, "30", kDimensionRange},
    {"stem_base_cm", "ضخامت پای دیوار", "cm", CheckDatumKind::Number, "ضخامت پی", kDimensionRange},
    {"key_depth_cm", "عمق زبانه برشی", "cm", CheckDatumKind::Number, "زبانه روش", kDimensionRange},
    {"key_width_cm", "عرض زبانه برشی", "cm", CheckDatumKind::Number, "زبانه روش", kDimensionRange},
    // How far the stem's front face leans back from its base to its top.
    {"stem_front_batter_cm", "شیب وجه جلوی دیوار", "cm", CheckDatumKind::Number, "0",
     kDimensionRange},
    // The backfill and the soil under the footing.
    {"beta", "شیب سطح خاکریز", "deg", CheckDatumKind::Number, "0", {AtLeast(0), BelowPhi()}},
    {"backfill_cohesion",
     "چسبندگی خاکریز",
     "",
     CheckDatumKind::Option,
     "neglected",
     {},
     {"neglected", "tension_crack"}},
    {"passive",
     "مقاومت مقاوم جلوی زبانه",
     "",
     CheckDatumKind::Option,
     "neglected",
     {},
     {"neglected", "counted"}},
    {"phi_foundation", "زاویه اصطکاک خاک زیر پی", "deg", CheckDatumKind::Number,
     "زاویه اصطکاک خاکریز", kAngleRange},
    {"gamma_foundation", "وزن مخصوص خاک زیر پی", "t/m3", CheckDatumKind::Number, "وزن مخصوص خاکریز",
     kUnitWeightRange},
    // A soils report's cohesion: 5 kg/cm2 is beyond a hard clay's.
    {"c_foundation",
     "چسبندگی خاک زیر پی",
     "kg/cm2",
     CheckDatumKind::Number,
     "0",
     {AtLeast(0), AtMost(5)}},
    // The pressure on the wall: Rankine's active, or at rest for a wall that cannot yield.
    {"earth_pressure", "فشار خاک", "", CheckDatumKind::Option, "active", {}, {"active", "at_rest"}},
    // Bearing: qmax against the allowable qa, or the ultimate qu by the
    // general bearing capacity equation against a factor of safety.
    {"bearing",
     "روش کنترل باربری خاک زیر پی",
     "",
     CheckDatumKind::Option,
     "given",
     {},
     {"given", "computed"}},
    {"FS_bearing_min", "ضریب اطمینان باربری", "", CheckDatumKind::Number, "3", kLeastFactorRange},
    {"FS_bearing_seismic_min", "ضریب اطمینان باربری در زلزله", "", CheckDatumKind::Number, "2.25",
     kLeastFactorRange},
    // Sliding: mu sum V, or the soil's V tan(k1 phi) + B k2 c; Das takes k1
    // and k2 from 1/2 to 2/3, and neither can exceed 1.
    {"sliding_resistance",
     "مقاومت لغزشی زیر پی",
     "",
     CheckDatumKind::Option,
     "mu",
     {},
     {"mu", "soil"}},
    {"k1", "ضریب k1 اصطکاک زیر پی", "", CheckDatumKind::Number, "2/3", {Above(0), AtMost(1)}},
    {"k2", "ضریب k2 چسبندگی زیر پی", "", CheckDatumKind::Number, "2/3", {Above(0), AtMost(1)}},
    {"passive_front",
     "مقاومت مقاوم جلوی پی",
     "",
     CheckDatumKind::Option,
     "neglected",
     {},
     {"neglected", "counted"}},
    // Stability limits, IBC 2021 1807.2.3 by default.
    {"FS_overturning_min", "ضریب اطمینان واژگونی", "", CheckDatumKind::Number, "1.5",
     kLeastFactorRange},
    {"FS_sliding_min", "ضریب اطمینان لغزش", "", CheckDatumKind::Number, "1.5", kLeastFactorRange},
    // The earthquake: kh = 0 means no seismic case.
    {"kh", "ضریب زلزله افقی kh", "", CheckDatumKind::Number, "0", {AtLeast(0), AtMost(1)}},
    {"kv", "ضریب زلزله قائم kv", "", CheckDatumKind::Number, "0", {AtLeast(-0.5), AtMost(0.5)}},
    // Water behind the wall, its height above the footing's underside.
    {"hw",
     "ارتفاع آب پشت دیوار",
     "m",
     CheckDatumKind::Number,
     "0",
     {AtLeast(0), AtMostTimesHtot(1)}},
    {"gamma_sat", "وزن مخصوص اشباع خاکریز", "t/m3", CheckDatumKind::Number,
     "2 یا وزن مخصوص خاکریز اگر بیشتر باشد", kUnitWeightRange},
    // Limits of the seismic case: IBC 2021 1807.2.3, AASHTO LRFD 11.6.5
    // (|e| <= B/3) and the one-third increase of IBC 2021 1806.1, which no
    // code takes beyond a doubling.
    {"FS_overturning_seismic_min", "ضریب اطمینان واژگونی در زلزله", "", CheckDatumKind::Number,
     "1.1", kLeastFactorRange},
    {"FS_sliding_seismic_min", "ضریب اطمینان لغزش در زلزله", "", CheckDatumKind::Number, "1.1",
     kLeastFactorRange},
    {"qa_seismic_factor",
     "افزایش تنش مجاز خاک در زلزله",
     "",
     CheckDatumKind::Number,
     "1.33",
     {AtLeast(1), AtMost(2)}},
    // Clear covers: cast against earth (the footing's underside and ends, the
    // key), and formed faces exposed to earth (the stem, the footing's top).
    {"cover_earth_mm",
     "پوشش بتن روی خاک",
     "mm",
     CheckDatumKind::Number,
     "75",
     {AtLeast(kCoverAgainstEarthMin), AtMost(kLargestCover)}},
    {"cover_formed_mm",
     "پوشش رویه قالب‌دار",
     "mm",
     CheckDatumKind::Number,
     "50",
     {AtLeast(kCoverFormedMin), AtMost(kLargestCover)}},
    // The stem's bars at its base: dowels from the footing lapped to them, or
    // the stem's bars themselves run down into the footing.
    {"stem_dowels",
     "میلگرد پای دیوار",
     "",
     CheckDatumKind::Option,
     "lapped",
     {},
     {"lapped", "continuous"}},
    // The footing's one-way shear (heel, toe, key): ACI 318-19 13.2.6.2 lets a
    // shallow foundation take lambda_s = 1; "applied" keeps 22.5.5.1.3's.
    {"footing_size_effect",
     "اثر اندازه در برش پی",
     "",
     CheckDatumKind::Option,
     "neglected",
     {},
     {"neglected", "applied"}},
    // The design's prices, in the engineer's own currency: each 0 or more, not
    // both 0; by default 100 kg of steel cost what 1 m3 of concrete costs.
    {"price_concrete", "بهای بتن هر متر مکعب", "", CheckDatumKind::Number, "1", kPriceRange},
    {"price_steel", "بهای فولاد هر کیلوگرم", "", CheckDatumKind::Number, "0.01", kPriceRange},
    // Strip and line loads behind the wall (variable loads, L), at a behind
    // the vertical plane through the heel's end; 0 is none. A strip of 100
    // t/m2 is beyond a footing's pressure, a line load of 1000 t/m beyond a
    // wall's; a load farther than 10 Htot presses on no wall.
    {"strip1_q", "سربار نواری 1 q", "t/m2", CheckDatumKind::Number, "0", kStripRange},
    {"strip1_b_m", "عرض سربار نواری 1", "m", CheckDatumKind::Number, "0", kLoadDistanceRange},
    {"strip1_a_m", "فاصله سربار نواری 1", "m", CheckDatumKind::Number, "0", kLoadDistanceRange},
    {"strip2_q", "سربار نواری 2 q", "t/m2", CheckDatumKind::Number, "0", kStripRange},
    {"strip2_b_m", "عرض سربار نواری 2", "m", CheckDatumKind::Number, "0", kLoadDistanceRange},
    {"strip2_a_m", "فاصله سربار نواری 2", "m", CheckDatumKind::Number, "0", kLoadDistanceRange},
    {"strip3_q", "سربار نواری 3 q", "t/m2", CheckDatumKind::Number, "0", kStripRange},
    {"strip3_b_m", "عرض سربار نواری 3", "m", CheckDatumKind::Number, "0", kLoadDistanceRange},
    {"strip3_a_m", "فاصله سربار نواری 3", "m", CheckDatumKind::Number, "0", kLoadDistanceRange},
    {"line1_Q", "بار خطی 1 Q", "t/m", CheckDatumKind::Number, "0", kLineRange},
    {"line1_a_m", "فاصله بار خطی 1", "m", CheckDatumKind::Number, "0", kLoadDistanceRange},
    {"line2_Q", "بار خطی 2 Q", "t/m", CheckDatumKind::Number, "0", kLineRange},
    {"line2_a_m", "فاصله بار خطی 2", "m", CheckDatumKind::Number, "0", kLoadDistanceRange},
    {"line3_Q", "بار خطی 3 Q", "t/m", CheckDatumKind::Number, "0", kLineRange},
    {"line3_a_m", "فاصله بار خطی 3", "m", CheckDatumKind::Number, "0", kLoadDistanceRange},
}};

// Every number of the check has a physical range bounded above; an option
// has none. A bound in Htot is a length's, one in phi an angle's.
constexpr bool EveryNumberHasARange() {
  for (const CheckDatum& datum : kCheckData) {
    const bool bounded = datum.range.high.kind != BoundKind::None;
    if (bounded != (datum.kind == CheckDatumKind::Number)) return false;
    const std::string_view unit = datum.unit;
    for (const DatumBound& bound : {datum.range.low, datum.range.high}) {
      if (bound.kind == BoundKind::Htot && unit != "m" && unit != "cm") return false;
      if (bound.kind == BoundKind::Phi && unit != "deg") return false;
    }
  }
  return true;
}
static_assert(EveryNumberHasARange(),
              "each number of kCheckData gives its physical range in its row; an option none");

// A length in cm, as the engineer types the dimensions, in m.
inline constexpr double kCentimetresPerMetre = 100;

// A range's bounds in its datum's unit, for a wall Htot m high on a backfill
// of phi degrees; NaN for a side with no bound.
struct RangeLimits {
  double low;
  double high;
};

constexpr double BoundLimit(const CheckDatum& datum, const DatumBound& bound, double Htot,
                            double phi) {
  switch (bound.kind) {
    case BoundKind::None:
      break;
    case BoundKind::Number:
      return bound.value;
    case BoundKind::Htot:
      return bound.value * Htot * (std::string_view(datum.unit) == "cm" ? kCentimetresPerMetre : 1);
    case BoundKind::Phi:
      return bound.value * phi;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

constexpr RangeLimits RangeLimitsOf(const CheckDatum& datum, double Htot, double phi) {
  return {BoundLimit(datum, datum.range.low, Htot, phi),
          BoundLimit(datum, datum.range.high, Htot, phi)};
}

// The index of `key` in kCheckData, or kCheckData.size().
constexpr std::size_t CheckDatumIndex(std::string_view key) {
  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    if (key == kCheckData[i].key) return i;
  }
  return kCheckData.size();
}

// The data that make the wall, in kCheckData's order: "the method's wall"
// empties these, the design to current practice finds those not typed, and
// a design file names those it found.
inline constexpr std::array<std::string_view, 7> kWallDimensionKeys = {
    "B_check_cm",   "t_check_cm",   "toe_check_cm", "stem_top_cm",
    "stem_base_cm", "key_depth_cm", "key_width_cm"};

// The texts of the check's data, in kCheckData order; empty for a default.
using CheckDataTexts = std::array<std::string, kCheckData.size()>;
