#pragma once

#include <string_view>

// How a check's value stands to its limit when the check holds. A stage
// decides its check with Holds and the check's relation, and the checks
// table prints the same relation, so the printed formula and the arithmetic
// cannot part ways (a value exactly at its limit: AtMost and AtLeast hold,
// Below and Above do not).
enum class Relation {
  AtMost,   // value <= limit
  Below,    // value < limit
  AtLeast,  // value >= limit
  Above,    // value > limit
};

// Whether the check holds for these figures; false when either is NaN.
constexpr bool Holds(Relation relation, double value, double limit) {
  switch (relation) {
    case Relation::AtMost:
      return value <= limit;
    case Relation::Below:
      return value < limit;
    case Relation::AtLeast:
      return value >= limit;
    case Relation::Above:
      return value > limit;
  }
  return false;
}

// The relation as a formula writes it, with a blank each side: " <= " when
// the check holds, the relation that then holds instead (" > ") when not.
constexpr std::string_view RelationText(Relation relation, bool holds) {
  switch (relation) {
    case Relation::AtMost:
      return holds ? " <= " : " > ";
    case Relation::Below:
      return holds ? " < " : " >= ";
    case Relation::AtLeast:
      return holds ? " >= " : " < ";
    case Relation::Above:
      return holds ? " > " : " <= ";
  }
  return " ";
}

// Whether a larger value is the safer side (a factor of safety, a length).
constexpr bool LargerIsSafer(Relation relation) {
  return relation == Relation::AtLeast || relation == Relation::Above;
}
