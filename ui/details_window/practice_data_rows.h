#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "practice_check/practice_check.h"

// The layout of the details window's page of the check to current
// practice, as data: one row a control, in the order they stand and the
// keyboard reaches them. A row is a group's heading, a datum of kCheckData
// with its box (a number box, or a list of its options), the button that
// returns the wall to the method's, or the list of seismic zones that offers
// kh = A/2 (it writes the kh box; it keeps no datum of its own).
enum class PracticeRowKind { Heading, Datum, MethodsWall, KhOffer };

struct PracticeDataRow {
  PracticeRowKind kind = PracticeRowKind::Datum;
  std::string_view key;      // a datum's key in kCheckData; the object name of its box
  std::string_view caption;  // Persian: a heading's or the button's text
  // An option's Persian captions, in the order of the datum's options
  // (the default first).
  std::array<std::string_view, 2> optionCaptions{};
  // The value the check used for a number, in the box's unit, shown greyed
  // in an empty box; NaN when the check did not get that far.
  double (*inUse)(const PracticeCheck& check) = nullptr;
  std::string_view tooltip;  // Persian; "" for none
};

// The rows of the page, in order. Every datum of kCheckData has one row.
extern const std::array<PracticeDataRow, 62> kPracticeDataRows;
