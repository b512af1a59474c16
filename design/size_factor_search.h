#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "design/boxes.h"
#include "design/number_text.h"

// The smallest size factor k for which the design completes, found by running
// the method itself on each candidate "0.1", "0.2", ..., "4.9", "5" (typed
// in the user's number format into Text11 of a copy of the boxes, the other
// data as typed). Factors are held in tenths: 13 is k = 1.3.
struct SmallestSizeFactor {
  std::optional<int> tenths;            // smallest k that completes, with or without a key
  bool needsKey = false;                // that wall needs a shear key
  std::optional<int> tenthsWithoutKey;  // smallest k that completes without a key
  std::string_view blockedBy;  // an input box (not k) whose text stops every run; empty if none
};

// At most 50 design runs; the boxes given are only read. Neither factor is
// set when none up to 5 completes, nor when another input stops every run
// (blockedBy names it).
SmallestSizeFactor FindSmallestSizeFactor(const Boxes& typed, const NumberFormat& format);

// A factor in tenths in its shortest form, with the user's separator: "1", "1.3".
std::string SizeFactorText(int tenths, const NumberFormat& format);
