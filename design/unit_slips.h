#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/boxes.h"
#include "design/number_text.h"

// Warnings for values that look typed in another unit than the program takes
// (t/m3, kg/cm2, m, degrees). They warn, never block: the run goes on.

enum class SlipSide { Below, Above, BetweenZeroAnd };

// One row of the thresholds: a value of `box` beyond `threshold` on `side`
// (Below: v < threshold; Above: v > threshold; BetweenZeroAnd: 0 < v < threshold).
struct UnitSlipRule {
  std::string_view box;
  SlipSide side;
  double threshold;
  std::string_view warning;  // Persian: what the value looks like and the unit the program takes
};

// The table: fy < 1000, fc < 50, gamma > 3, qa > 10, c > 5, H > 20, 0 < phi < 1.
const std::vector<UnitSlipRule>& UnitSlipRules();

struct UnitSlipWarning {
  std::string_view box;
  std::string text;  // Persian: the input by its label's words, then the rule's warning
};

// The warning for one box's text, when its number breaks its rule; none for
// a text that is no number or a box without a rule.
std::optional<UnitSlipWarning> UnitSlipFor(std::string_view box, std::string_view text,
                                           const NumberFormat& format);

// Every warning for the input boxes, in the table's order.
std::vector<UnitSlipWarning> UnitSlipWarnings(const Boxes& boxes, const NumberFormat& format);
