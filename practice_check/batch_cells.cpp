#include <string>

#include "practice_check/practice_check.h"

std::array<std::string, kCheckBatchColumns.size()> CheckBatchCells(const PracticeCheck& check) {
  std::array<std::string, kCheckBatchColumns.size()> cells{};
  cells[0] = std::string(check.outcomeWord);
  return cells;
}
