#pragma once

#include <array>
#include <optional>
#include <string_view>

// The items of the list List1 in their order: each item's caption, as the
// list shows it (its blanks as they stand), and the bar diameter, mm, that
// the calculator takes for it. One table, so a caption cannot stand beside
// another item's diameter.
struct BarDiameterItem {
  std::string_view caption;
  short mm;
};

inline constexpr std::array<BarDiameterItem, 16> kBarDiameterItems{{
    {"    Ø   8", 8},
    {"    Ø  10", 10},
    {"    Ø  12", 12},
    {"    Ø   14", 14},
    {"    Ø  16", 16},
    {"    Ø   18", 18},
    {"     Ø  20", 20},
    {"     Ø  22", 22},
    {"    Ø   25", 25},
    {"     Ø  28", 28},
    {"      Ø 30 ", 30},
    {"      Ø 32", 32},
    {"     Ø  34", 34},
    {"     Ø  36", 36},
    {"     Ø  38", 38},
    {"     Ø  40", 40},
}};

namespace bar_items {
constexpr std::array<std::string_view, kBarDiameterItems.size()> Captions() {
  std::array<std::string_view, kBarDiameterItems.size()> captions{};
  for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = kBarDiameterItems[i].caption;
  return captions;
}
constexpr std::array<short, kBarDiameterItems.size()> Diameters() {
  std::array<short, kBarDiameterItems.size()> diameters{};
  for (std::size_t i = 0; i < diameters.size(); ++i) diameters[i] = kBarDiameterItems[i].mm;
  return diameters;
}
}  // namespace bar_items

// The list's captions, and the diameters by item index, mm.
inline constexpr std::array<std::string_view, kBarDiameterItems.size()> kBarDiameterCaptions =
    bar_items::Captions();
inline constexpr std::array<short, kBarDiameterItems.size()> kBarDiameters = bar_items::Diameters();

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
