#pragma once

// Figures of the wall's construction that several stages share.

// Unit weight of reinforced concrete, kg/m3.
inline constexpr int kConcreteUnitWeight = 2400;

// From a concrete face to the centre of its steel, cm: the effective depth of
// a section is its thickness less this.
inline constexpr double kCover = 6.5;

// Thickness of the stem at its top, m.
inline constexpr double kStemTop = 0.3;

// The method takes 3.14 for pi, in the friction angle's radians and in the
// bar areas alike.
inline constexpr double kMethodPi = 3.14;

// A strip of wall 100 cm wide: the sections are designed per metre of wall.
inline constexpr double kStripWidth = 100;

// Load factors of strength design: the weights of the footing slab and of
// the backfill on the heel (dead load), and the earth and surcharge
// pressures and the surcharge's weight.
inline constexpr double kDeadLoadFactor = 1.4;
inline constexpr double kEarthLoadFactor = 1.7;

// The factor on the soil pressure acting upward on the heel and on the
// weight of the toe's slab: a load that relieves the section is counted at
// 0.9 of its value.
inline constexpr double kRelievingLoadFactor = 0.9;
