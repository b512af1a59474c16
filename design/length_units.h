#pragma once

// Lengths between the units the stages work in: m at the window's edge, cm
// in the sections' arithmetic, mm in the bars' detailing and drawings.

inline constexpr double kMmPerCm = 10;
inline constexpr double kMmPerM = 1000;
// Mn = Mu/0.9*100 turns kg.m into kg.cm with it.
inline constexpr double kCmPerM = 100;
