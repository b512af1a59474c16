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

inline constexpr std::array<CheckDatum, 46> kCheckData{{
    // The wall as built; an empty box keeps the method's dimension.
    {"B_check_cm", "عرض پی", "cm", CheckDatumKind::Number, "عرض پی روش"},
    {"t_check_cm", "ضخامت پی", "cm", CheckDatumKind::Number, "ضخامت پی روش"},
    {"toe_check_cm", "طول پنجه", "cm", CheckDatumKind::Number, "پنجه روش"},
    {"stem_top_cm", "ضخامت بالای دیوار", "cm", CheckDatumKind::Number, "30"},
    {"stem_base_cm", "ضخامت پای دیوار", "cm", CheckDatumKind::Number, "ضخامت پی"},
    {"key_depth_cm", "عمق زبانه برشی", "cm", CheckDatumKind::Number, "زبانه روش"},
    {"key_width_cm", "عرض زبانه برشی", "cm", CheckDatumKind::Number, "زبانه روش"},
    // How far the stem's front face leans back from its base to its top.
    {"stem_front_batter_cm", "شیب وجه جلوی دیوار", "cm", CheckDatumKind::Number, "0"},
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
    {"c_foundation", "چسبندگی خاک زیر پی", "kg/cm2", CheckDatumKind::Number, "0"},
    // The pressure on the wall: Rankine's active, or at rest for a wall that cannot yield.
    {"earth_pressure", "فشار خاک", "", CheckDatumKind::Option, "active", {"active", "at_rest"}},
    // Bearing: qmax against the allowable qa, or the ultimate qu by the
    // general bearing capacity equation against a factor of safety.
    {"bearing",
     "روش کنترل باربری خاک زیر پی",
     "",
     CheckDatumKind::Option,
     "given",
     {"given", "computed"}},
    {"FS_bearing_min", "ضریب اطمینان باربری", "", CheckDatumKind::Number, "3"},
    {"FS_bearing_seismic_min", "ضریب اطمینان باربری در زلزله", "", CheckDatumKind::Number, "2.25"},
    // Sliding: mu sum V, or the soil's tan(k1 phi) sum V + B k2 c.
    {"sliding_resistance", "مقاومت لغزشی زیر پی", "", CheckDatumKind::Option, "mu", {"mu", "soil"}},
    {"k1", "ضریب k1 اصطکاک زیر پی", "", CheckDatumKind::Number, "2/3"},
    {"k2", "ضریب k2 چسبندگی زیر پی", "", CheckDatumKind::Number, "2/3"},
    {"passive_front",
     "مقاومت مقاوم جلوی پی",
     "",
     CheckDatumKind::Option,
     "neglected",
     {"neglected", "counted"}},
    // Stability limits, IBC 2021 1807.2.3 by default.
    {"FS_overturning_min", "ضریب اطمینان واژگونی", "", CheckDatumKind::Number, "1.5"},
    {"FS_sliding_min", "ضریب اطمینان لغزش", "", CheckDatumKind::Number, "1.5"},
    // The earthquake: kh = 0 means no seismic case.
    {"kh", "ضریب زلزله افقی kh", "", CheckDatumKind::Number, "0"},
    {"kv", "ضریب زلزله قائم kv", "", CheckDatumKind::Number, "0"},
    // Water behind the wall, its height above the footing's underside.
    {"hw", "ارتفاع آب پشت دیوار", "m", CheckDatumKind::Number, "0"},
    {"gamma_sat", "وزن مخصوص اشباع خاکریز", "t/m3", CheckDatumKind::Number,
     "2 یا وزن مخصوص خاکریز اگر بیشتر باشد"},
    // Limits of the seismic case: IBC 2021 1807.2.3, AASHTO LRFD 11.6.5
    // (|e| <= B/3) and the one-third increase of IBC 2021 1806.1.
    {"FS_overturning_seismic_min", "ضریب اطمینان واژگونی در زلزله", "", CheckDatumKind::Number,
     "1.1"},
    {"FS_sliding_seismic_min", "ضریب اطمینان لغزش در زلزله", "", CheckDatumKind::Number, "1.1"},
    {"qa_seismic_factor", "افزایش تنش مجاز خاک در زلزله", "", CheckDatumKind::Number, "1.33"},
    // Strip and line loads behind the wall (variable loads, L), at a behind
    // the vertical plane through the heel's end; 0 is none.
    {"strip1_q", "سربار نواری ۱ q", "t/m2", CheckDatumKind::Number, "0"},
    {"strip1_b_m", "عرض سربار نواری ۱", "m", CheckDatumKind::Number, "0"},
    {"strip1_a_m", "فاصله سربار نواری ۱", "m", CheckDatumKind::Number, "0"},
    {"strip2_q", "سربار نواری ۲ q", "t/m2", CheckDatumKind::Number, "0"},
    {"strip2_b_m", "عرض سربار نواری ۲", "m", CheckDatumKind::Number, "0"},
    {"strip2_a_m", "فاصله سربار نواری ۲", "m", CheckDatumKind::Number, "0"},
    {"strip3_q", "سربار نواری ۳ q", "t/m2", CheckDatumKind::Number, "0"},
    {"strip3_b_m", "عرض سربار نواری ۳", "m", CheckDatumKind::Number, "0"},
    {"strip3_a_m", "فاصله سربار نواری ۳", "m", CheckDatumKind::Number, "0"},
    {"line1_Q", "بار خطی ۱ Q", "t/m", CheckDatumKind::Number, "0"},
    {"line1_a_m", "فاصله بار خطی ۱", "m", CheckDatumKind::Number, "0"},
    {"line2_Q", "بار خطی ۲ Q", "t/m", CheckDatumKind::Number, "0"},
    {"line2_a_m", "فاصله بار خطی ۲", "m", CheckDatumKind::Number, "0"},
    {"line3_Q", "بار خطی ۳ Q", "t/m", CheckDatumKind::Number, "0"},
    {"line3_a_m", "فاصله بار خطی ۳", "m", CheckDatumKind::Number, "0"},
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
