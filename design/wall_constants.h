#pragma once

// Figures of the wall's construction that several stages share.

// Unit weight of reinforced concrete, kg/m3.
inline constexpr int kConcreteUnitWeight = 2400;

// From a concrete face to the centre of its steel, cm: the effective depth of
// a section is its thickness less this.
inline constexpr double kCover = 6.5;

// Thickness of the stem at its top, m.
inline constexpr double kStemTop = 0.3;
