#include <gtest/gtest.h>

#include "practice_check/practice_check.h"

namespace {

TEST(PracticeCheckBatch, ARunWithoutBAndTIsNotReached) {
  const DesignRecord record;
  const PracticeCheck check = CheckToCurrentPractice(record, CheckDataTexts{}, NumberFormat{});
  EXPECT_EQ(check.outcome, CheckOutcome::NotReached);
  const auto cells = CheckBatchCells(check);
  EXPECT_EQ(cells[0], "not_reached");
  for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_EQ(cells[i], "") << kCheckBatchColumns[i];
}

}  // namespace
