#include "batch/station_columns.h"

#include "design/box_names.h"

const std::array<StationResultColumn, kStationResultCount> kStationResults{{
    {"B_cm", box::kFootingWidth},
    {"t_cm", box::kFootingThickness},
    {"heel_cm", box::kHeelLength},
    {"toe_cm", box::kToeLength},
    {"As_heel", box::kHeelSteel},
    {"As_toe", box::kToeSteel},
    {"As_stem_half", box::kStemSteelHalf},
    {"As_stem_08", box::kStemSteel08},
    {"As_stem_base", box::kStemSteelBase},
    {"As_horizontal_front", box::kHorizontalFront},
    {"As_horizontal_back", box::kHorizontalBack},
    {"key_cm", box::kShearKeyDepth},
}};

std::string_view TrimmedColumnName(std::string_view name) {
  const auto first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

StationColumns FindStationColumns(const std::vector<std::string>& header) {
  StationColumns columns;
  std::array<bool, kStationInputCount> found{};
  for (std::size_t column = 0; column < header.size(); ++column) {
    const std::string_view name = TrimmedColumnName(header[column]);
    for (std::size_t input = 0; input < kStationInputCount; ++input) {
      if (name != kDesignData[input].symbol) continue;
      if (found[input]) {
        columns.problem = "the column " + std::string(name) + " is repeated";
        return columns;
      }
      found[input] = true;
      columns.index[input] = column;
    }
  }
  std::string missing;
  for (std::size_t input = 0; input < kStationInputCount; ++input) {
    if (found[input]) continue;
    if (!missing.empty()) missing += ", ";
    missing += kDesignData[input].symbol;
  }
  if (!missing.empty()) columns.problem = "the header lacks the column(s) " + missing;
  return columns;
}
