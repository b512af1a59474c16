#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_data.h"

// The columns of a stations table: the eleven design data, each named by
// its symbol (kDesignData), in the order the design run reads them.
inline constexpr std::size_t kStationInputCount = kDesignData.size();

// The result columns that follow the input columns, in order, each with the
// box whose number it holds.
struct StationResultColumn {
  std::string_view column;  // "B_cm", ...
  const char* box;
};
inline constexpr std::size_t kStationResultCount = 12;
extern const std::array<StationResultColumn, kStationResultCount> kStationResults;

// Where each design datum stands in a header row.
struct StationColumns {
  std::array<std::size_t, kStationInputCount> index{};  // in the order of kDesignData
  std::string problem;  // empty when every datum has exactly one column
};

// A column's name without the blanks around it, as the header is read.
std::string_view TrimmedColumnName(std::string_view name);

// Finds the eleven columns by name (blanks around a name do not count);
// the problem names a column that is missing or repeated.
StationColumns FindStationColumns(const std::vector<std::string>& header);
