#include "batch/design_cells.h"

#include <cmath>

#include "design/length_units.h"
#include "design/number_text.h"

namespace {

constexpr int kConcreteDecimals = 3;  // m3, and the cost
constexpr int kSteelDecimals = 1;     // kg
// A dimension in cm to this many decimals before its shortest text: m x 100
// leaves a rounding error (0.33 x 100 = 33.000000000000004) no engineer typed.
constexpr int kCmDecimals = 6;

// The batch's names of the dimensions that governing names, in their order.
constexpr std::array<const char*, 5> kGoverningNames{"B", "t", "toe", "stem_top", "stem_base"};

}  // namespace

std::array<std::string, kDesignBatchColumns.size()> DesignBatchCells(const DesignResult& design) {
  std::array<std::string, kDesignBatchColumns.size()> cells{};
  cells[0] = std::string(DesignOutcomeWord(design.outcome));
  if (design.outcome != DesignOutcome::Complete) return cells;
  const NumberFormat point;
  for (std::size_t i = 0; i < kDesignDimensionCount; ++i) {
    const double cm = design.dimensions[i] * kCmPerM;
    const double scale = std::pow(10.0, kCmDecimals);
    cells[1 + i] = DoubleText(std::round(cm * scale) / scale, point);
  }
  cells[8] = FixedText(design.concrete, kConcreteDecimals, point);
  cells[9] = FixedText(design.steel, kSteelDecimals, point);
  cells[10] = FixedText(design.cost, kConcreteDecimals, point);
  std::string governing;
  for (std::size_t i = 0; i < kGoverningNames.size(); ++i) {
    if (!design.free[i]) continue;
    if (!governing.empty()) governing += ';';
    governing += kGoverningNames[i];
    governing += ':';
    governing += design.governing[i];
  }
  cells[11] = governing;
  return cells;
}
