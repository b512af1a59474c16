#include "practice_check/practice_check.h"

int PracticeCheck::FailingCount() const {
  int count = 0;
  for (const PracticeCheckRow& row : rows) {
    if (row.verdict == PracticeVerdict::Failed) ++count;
  }
  return count;
}

PracticeCheck CheckToCurrentPractice(const DesignRecord& record, const CheckDataTexts& texts,
                                     const NumberFormat& format) {
  (void)record;
  (void)texts;
  (void)format;
  return PracticeCheck{};
}
