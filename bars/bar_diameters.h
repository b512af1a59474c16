#pragma once

#include <array>

// The bar diameters of the list List1, mm, by item index.
inline constexpr std::array<short, 16> kBarDiameters{8,  10, 12, 14, 16, 18, 20, 22,
                                                     25, 28, 30, 32, 34, 36, 38, 40};
