#pragma once

#include <string_view>

#include "practice_check/check_types.h"

// The words the views of the check to current practice show for a check's
// verdict: the same as the method's checks table says for its own.
constexpr std::string_view PracticeVerdictWords(PracticeVerdict verdict) {
  switch (verdict) {
    case PracticeVerdict::Passed:
      return "برقرار";
    case PracticeVerdict::Failed:
      return "برقرار نیست";
    case PracticeVerdict::NotComputed:
      break;
  }
  return "محاسبه نشد";
}

// What the check is called where its verdict is named beside the method's.
inline constexpr std::string_view kPracticeCheckTitle = "کنترل با ضوابط روز";
