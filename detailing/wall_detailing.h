#pragma once

#include <string>
#include <vector>

#include "design/number_text.h"
#include "detailing/detailed_bar.h"
#include "detailing/stem_cutoff.h"
#include "practice_check/check_types.h"

// The reinforcement of a checked wall detailed to ACI 318-19, bar by bar:
// the stem's back-face bars with half of them cut off where the other half
// suffices, the dowels hooked on the footing's bottom bars and lapped to
// them (or the stem's bars run on into the footing), the front face's
// vertical bars at the minimum of 11.6.1, the horizontal bars of both
// faces, the heel's top and the toe's bottom bars (hooked where ld does not
// fit), the footing's longitudinal bars and the key's. Each set carries its
// mark, shape, legs, cut length and count over the wall's length. One
// computation for the details window, the report, the schedule and the
// drawing's exports.

inline constexpr double kDefaultWallLength = 1;  // m: counts per metre of wall
// Bars spaced along the wall: the first and the last 50 mm in from its ends.
inline constexpr double kEndClearance = 100;  // mm, both ends together
inline constexpr double kCutLengthStep = 50;  // mm: cut lengths rounded up to it
inline constexpr double kLegStep = 10;        // mm: legs rounded up to it

struct WallDetailing {
  std::string refusal;  // Persian: why no bar is detailed, what to change; empty when detailed
  double wallLength = kDefaultWallLength;  // m
  std::vector<DetailedBar> bars;           // in the order of their marks
  StemCutoff cutoff;
  bool continuousStemBars = false;
  double lap = kNotReached;  // m: the dowels' Class B lap above the footing; NaN when continuous

  bool Detailed() const { return refusal.empty(); }
  const DetailedBar* Bar(std::string_view mark) const;
};

struct WallLengthReading {
  double length = kDefaultWallLength;  // m
  std::string refusal;                 // Persian; empty when read
};

// The wall's length from its project field, m: empty is 1 m; a number in
// the window's grammar from 0.2 m to 1000 m.
WallLengthReading ReadWallLength(const std::string& text, const NumberFormat& format);

// The bars of `check` over `wallLength` m. A check that is not complete
// (a check failed, data refused) is not detailed, nor a hook that does not
// fit: the refusal says what to change.
WallDetailing DetailWall(const PracticeCheck& check, double wallLength);

// The count of bars at `spacing` mm along `length` mm: floor((L - 100)/s) + 1.
int CountAlong(double length, double spacing);
