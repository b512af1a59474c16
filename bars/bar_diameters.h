#pragma once

#include <array>
#include <optional>

// The bar diameters of the list List1, mm, by item index.
inline constexpr std::array<short, 16> kBarDiameters{8,  10, 12, 14, 16, 18, 20, 22,
                                                     25, 28, 30, 32, 34, 36, 38, 40};

// The diameter at a list index, mm; none for an index that names no item
// (-1: nothing chosen).
constexpr std::optional<short> DiameterAt(int index) {
  if (index < 0 || index >= static_cast<int>(kBarDiameters.size())) return std::nullopt;
  return kBarDiameters[static_cast<std::size_t>(index)];
}

// The list index of a diameter in mm; -1 for none or one not in the list.
constexpr int DiameterIndex(std::optional<double> mm) {
  if (!mm) return -1;
  for (std::size_t i = 0; i < kBarDiameters.size(); ++i) {
    if (kBarDiameters[i] == *mm) return static_cast<int>(i);
  }
  return -1;
}
