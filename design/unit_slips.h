#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/boxes.h"
#include "design/number_text.h"

// Warnings for values that look typed in another unit than the program takes
// (t/m3, kg/cm2, m, degrees), or with a zero or a decimal mark too many or
// too few. They warn, never block: the run goes on.

enum class SlipSide { Below, Above, BetweenZeroAnd };

// One row of the thresholds: a value of `box` beyond `threshold` on `side`
// (Below: v < threshold; Above: v > threshold; BetweenZeroAnd: 0 < v < threshold).
// A box has at most one rule on each side.
struct UnitSlipRule {
  std::string_view box;
  SlipSide side;
  double threshold;
  std::string_view warning;  // Persian: what the value looks like and the unit the program takes
};

// The table, a box's rules side by side: fy < 1000, fy > 7000, fc < 50,
// fc > 700, gamma > 3, qa > 10, c > 5, H > 20, 0 < phi < 1, q > 50, Df > 5,
// mu > 1, 0 < k < 0.3.
const std::vector<UnitSlipRule>& UnitSlipRules();

// The rule's short name, for a results table: the datum's symbol and the
// side, "fy_low" (below, or between zero and the threshold), "fy_high".
std::string UnitSlipName(const UnitSlipRule& rule);

struct UnitSlipWarning {
  std::string_view box;
  std::string text;  // Persian: the input by its label's words, then the rule's warning
  std::string name;  // UnitSlipName of the rule broken
};

// The boxes that have a rule, each once, in the table's order.
std::vector<std::string_view> UnitSlipBoxes();

// The warning for one box's text, when its number breaks one of its rules;
// none for a text that is no number or a box without a rule.
std::optional<UnitSlipWarning> UnitSlipFor(std::string_view box, std::string_view text,
                                           const NumberFormat& format);

// Every warning for the input boxes, in the table's order.
std::vector<UnitSlipWarning> UnitSlipWarnings(const Boxes& boxes, const NumberFormat& format);
