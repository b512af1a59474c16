#include "batch/check_cells.h"

#include <cmath>
#include <string>

#include "design_search/wall_cost.h"
#include "practice_check/wall_loads.h"

namespace {

constexpr int kFactorDecimals = 3;    // factors of safety and e, m
constexpr int kPressureDecimals = 2;  // kg/cm2 and cm2/m
constexpr int kConcreteDecimals = 3;  // m3, and the cost
constexpr int kSteelDecimals = 1;     // kg

// A figure with its fixed decimals; empty when it was not computed.
std::string Cell(double value, int decimals) {
  return std::isfinite(value) ? FixedText(value, decimals, NumberFormat{}) : std::string();
}

// Every failing check, once each, in the order of the checks (both key rows are "key").
std::string FailingChecks(const PracticeCheck& check) {
  std::string list;
  std::string_view last;
  for (const PracticeCheckRow& row : check.rows) {
    if (row.verdict != PracticeVerdict::Failed || row.word == last) continue;
    if (!list.empty()) list += ';';
    list += row.word;
    last = row.word;
  }
  return list;
}

}  // namespace

std::array<std::string, kCheckBatchColumns.size()> CheckBatchCells(const PracticeCheck& check) {
  std::array<std::string, kCheckBatchColumns.size()> cells{};
  cells[0] = std::string(check.outcomeWord);
  switch (check.outcome) {
    case CheckOutcome::NotReached:
      return cells;
    case CheckOutcome::Data:
    case CheckOutcome::Dimensions:
      cells[1] = std::string(check.outcomeWord);  // a refusal's own word, no figure
      return cells;
    case CheckOutcome::Complete:
    case CheckOutcome::Failed:
      break;
  }
  cells[1] = FailingChecks(check);
  const StabilityCase& s = check.stability;
  cells[2] = Cell(s.FSoverturning, kFactorDecimals);
  cells[3] = Cell(s.FSsliding, kFactorDecimals);
  cells[4] = Cell(s.e, kFactorDecimals);
  cells[5] = Cell(s.qmax / kTonnesPerSquareMetrePerKgPerSquareCm, kPressureDecimals);
  const SteelId members[] = {SteelId::Stem, SteelId::Heel, SteelId::Toe};
  for (std::size_t i = 0; i < 3; ++i) {
    if (const SteelRow* steel = check.SteelOf(members[i])) {
      cells[6 + 2 * i] = Cell(steel->AsUsed, kPressureDecimals);
      cells[7 + 2 * i] = steel->bars;
    }
  }
  if (check.seismicCase) {
    cells[12] = Cell(check.seismic.FSoverturning, kFactorDecimals);
    cells[13] = Cell(check.seismic.FSsliding, kFactorDecimals);
    cells[14] = Cell(check.seismic.e, kFactorDecimals);
    cells[15] = Cell(check.seismic.qmax / kTonnesPerSquareMetrePerKgPerSquareCm, kPressureDecimals);
  }
  // The checked wall's quantities and cost: none where a steel has no bars.
  const WallQuantities quantities = QuantitiesOf(check);
  cells[16] = Cell(quantities.concrete, kConcreteDecimals);
  cells[17] = Cell(quantities.steel, kSteelDecimals);
  cells[18] =
      Cell(CostOf(quantities, check.soil.priceConcrete, check.soil.priceSteel), kConcreteDecimals);
  // NaN, so empty, with the bearing capacity given.
  cells[19] = Cell(s.qu / kTonnesPerSquareMetrePerKgPerSquareCm, kPressureDecimals);
  cells[20] = Cell(s.FSbearing, kFactorDecimals);
  if (check.seismicCase) {
    cells[21] = Cell(check.seismic.qu / kTonnesPerSquareMetrePerKgPerSquareCm, kPressureDecimals);
    cells[22] = Cell(check.seismic.FSbearing, kFactorDecimals);
  }
  return cells;
}
