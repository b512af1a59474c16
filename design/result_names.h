#pragma once

#include <string_view>

#include "design/box_names.h"

// What each result box of the main window holds, in Persian, for every view
// that names it beside its text (the copied summary, the report).
struct ResultName {
  const char* box;
  std::string_view name;
};

inline constexpr ResultName kResultNames[] = {
    {box::kMessageLine, "نتیجه طراحی"},
    {box::kShearKeyMessage, "زبانه برشی"},
    {box::kFootingWidth, "عرض پایه B"},
    {box::kFootingThickness, "ضخامت پایه t"},
    {box::kHeelLength, "طول پاشنه (نصف عرض پایه)"},
    {box::kToeLength, "طول پنجه (نصف عرض پایه منهای ضخامت آن)"},
    {box::kHeelSteel, "میلگرد پاشنه"},
    {box::kToeSteel, "میلگرد پنجه"},
    {box::kStemSteelHalf, "میلگرد قائم دیوار در نیمه ارتفاع"},
    {box::kStemSteel08, "میلگرد قائم دیوار در 0.8 ارتفاع"},
    {box::kStemSteelBase, "میلگرد قائم پای دیوار"},
    {box::kHorizontalFront, "میلگرد افقی جلوی دیوار"},
    {box::kHorizontalBack, "میلگرد افقی پشت دیوار"},
    {box::kFrontUpperSteel, "میلگرد قائم جلوی دیوار، بالا"},
    {box::kFrontLowerSteel, "میلگرد قائم جلوی دیوار، پایین"},
    {box::kHeelEndSteel, "میلگرد بالای پایه، انتهای پاشنه"},
    {box::kToeEndSteel, "میلگرد پایین پایه، انتهای پنجه"},
    {box::kFootingBarSteel, "میلگرد طولی پایه"},
    {box::kShearKeyDepth, "عمق زبانه برشی"},
    {box::kShearKeyWidth, "عرض زبانه برشی"},
    {box::kBarArrangement, "قطر و فاصله میلگرد"},
    {box::kTopLength, "طول مهاری میلگرد بالای مقطع"},
    {box::kBottomLength, "طول مهاری میلگرد پایین مقطع"},
};

// The name of a result box; empty for a box that is not in the table.
constexpr std::string_view ResultNameOf(std::string_view box) {
  for (const ResultName& result : kResultNames) {
    if (box == result.box) return result.name;
  }
  return {};
}
