#pragma once

#include <array>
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

struct CheckDatum {
  const char* key;         // file key and batch column
  std::string_view words;  // Persian label, by which notices name the datum
  const char* unit;        // ASCII unit, "" for a pure number or an option
  CheckDatumKind kind;
  std::string_view defaultWords;              // Persian: what an empty text means
  std::array<std::string_view, 2> options{};  // the option words, first the default
};

inline constexpr std::array<CheckDatum, 24> kCheckData{{
    // The wall as built; an empty box keeps the method's dimension.
    {"B_check_cm", "عرض پی", "cm", CheckDatumKind::Number, "عرض پی روش"},
    {"t_check_cm", "ضخامت پی", "cm", CheckDatumKind::Number, "ضخامت پی روش"},
    {"toe_check_cm", "طول پنجه", "cm", CheckDatumKind::Number, "پنجه روش"},
    {"stem_top_cm", "ضخامت بالای دیوار", "cm", CheckDatumKind::Number, "30"},
    {"stem_base_cm", "ضخامت پای دیوار", "cm", CheckDatumKind::Number, "ضخامت پی"},
    {"key_depth_cm", "عمق زبانه برشی", "cm", CheckDatumKind::Number, "زبانه روش"},
    {"key_width_cm", "عرض زبانه برشی", "cm", CheckDatumKind::Number, "زبانه روش"},
    // The backfill and the soil under the footing.
    {"beta", "شیب سطح خاکریز", "deg", CheckDatumKind::Number, "0"},
    {"backfill_cohesion",
     "چسبندگی خاکریز",
     "",
     CheckDatumKind::Option,
     "neglected",
     {"neglected", "tension_crack"}},
    {"passive",
     "مقاومت مقاوم جلوی زبانه",
     "",
     CheckDatumKind::Option,
     "neglected",
     {"neglected", "counted"}},
    {"phi_foundation", "زاویه اصطکاک خاک زیر پی", "deg", CheckDatumKind::Number,
     "زاویه اصطکاک خاکریز"},
    {"gamma_foundation", "وزن مخصوص خاک زیر پی", "t/m3", CheckDatumKind::Number,
     "وزن مخصوص خاکریز"},
    // Stability limits, IBC 2021 1807.2.3 by default.
    {"FS_overturning_min", "ضریب اطمینان واژگونی", "", CheckDatumKind::Number, "1.5"},
    {"FS_sliding_min", "ضریب اطمینان لغزش", "", CheckDatumKind::Number, "1.5"},
    // The earthquake: kh = 0 means no seismic case.
    {"kh", "ضریب زلزله افقی kh", "", CheckDatumKind::Number, "0"},
    {"kv", "ضریب زلزله قائم kv", "", CheckDatumKind::Number, "0"},
    // Water behind the wall, its height above the footing's underside.
    {"hw", "ارتفاع آب پشت دیوار", "m", CheckDatumKind::Number, "0"},
    {"gamma_sat", "وزن مخصوص اشباع خاکریز", "t/m3", CheckDatumKind::Number, "وزن مخصوص خاکریز"},
    // Limits of the seismic case: IBC 2021 1807.2.3, AASHTO LRFD 11.6.5
    // (|e| <= B/3) and the one-third increase of IBC 2021 1806.1.
    {"FS_overturning_seismic_min", "ضریب اطمینان واژگونی در زلزله", "", CheckDatumKind::Number,
     "1.1"},
    {"FS_sliding_seismic_min", "ضریب اطمینان لغزش در زلزله", "", CheckDatumKind::Number, "1.1"},
    {"qa_seismic_factor", "افزایش تنش مجاز خاک در زلزله", "", CheckDatumKind::Number, "1.33"},
    // The footing's one-way shear (heel, toe, key): ACI 318-19 13.2.6.2 lets a
    // shallow foundation take lambda_s = 1; "applied" keeps 22.5.5.1.3's.
    {"footing_size_effect",
     "اثر اندازه در برش پی",
     "",
     CheckDatumKind::Option,
     "neglected",
     {"neglected", "applied"}},
    // The design's prices, in the engineer's own currency: each 0 or more, not
    // both 0; by default 100 kg of steel cost what 1 m3 of concrete costs.
    {"price_concrete", "بهای بتن هر متر مکعب", "", CheckDatumKind::Number, "1"},
    {"price_steel", "بهای فولاد هر کیلوگرم", "", CheckDatumKind::Number, "0.01"},
}};

// The index of `key` in kCheckData, or kCheckData.size().
constexpr std::size_t CheckDatumIndex(std::string_view key) {
  for (std::size_t i = 0; i < kCheckData.size(); ++i) {
    if (key == kCheckData[i].key) return i;
  }
  return kCheckData.size();
}

// The texts of the check's data, in kCheckData order; empty for a default.
using CheckDataTexts = std::array<std::string, kCheckData.size()>;
