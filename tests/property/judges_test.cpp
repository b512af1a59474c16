#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bars/bar_calculator.h"
#include "design/design_run.h"
#include "design/messages.h"
#include "design/notices.h"
#include "tests/property/bar_run_checks.h"
#include "tests/property/design_run_checks.h"

namespace {

using Writes = std::vector<RecordingBoxes::Write>;

// The window's defaults with some texts changed.
InputCase Defaults(std::vector<std::pair<std::string, std::string>> changes = {},
                   std::string separator = ".", int selectedIndex = -1) {
  InputCase inputCase;
  inputCase.texts = {"3", "1.7", "210", "4000", "2.4", "0", "1.2", "35", "0.6", "1", "0.2", "5"};
  for (auto& text : inputCase.texts) std::replace(text.begin(), text.end(), '.', separator[0]);
  for (const auto& [box, text] : changes) {
    for (std::size_t i = 0; i < kInputBoxes.size(); ++i) {
      if (kInputBoxes[i] == box) inputCase.texts[i] = text;
    }
  }
  inputCase.format.decimalSeparator = separator;
  inputCase.selectedIndex = selectedIndex;
  return inputCase;
}

void Replace(Writes& writes, const std::string& box, const std::string& text) {
  for (auto& write : writes) {
    if (write.first == box) write.second = text;
  }
}

std::size_t Find(const Writes& writes, const std::string& box) {
  for (std::size_t i = 0; i < writes.size(); ++i) {
    if (writes[i].first == box) return i;
  }
  return writes.size();
}

// A run of the engine on `inputCase`, then a fault put into what it did.
struct DoctoredRun {
  const char* name;
  InputCase inputCase;
  std::function<void(CaseBoxes&)> doctor;
};

// Each row is a fault a broken engine could make; the judges must see it,
// or the property tests and the fuzzer would pass it by.
TEST(DesignRunJudge, SeesEveryKindOfFault) {
  const std::string area = std::string(wall_text::kAreaSuffix);
  const std::vector<DoctoredRun> runs = {
      {"input box written", Defaults(),
       [](CaseBoxes& b) {
         b.writes.insert(b.writes.begin() + 2, {"Text1", "3"});
       }},
      {"bar calculator box written", Defaults(),
       [](CaseBoxes& b) {
         b.writes.insert(b.writes.begin() + 2, {"Text23", ""});
       }},
      {"nan in a result", Defaults(),
       [&](CaseBoxes& b) { Replace(b.writes, "Text25", "nan" + area); }},
      {"inf in a dimension", Defaults(),
       [](CaseBoxes& b) { Replace(b.writes, "Text18", "INFcm"); }},
      {"message without empty write", Defaults(),
       [](CaseBoxes& b) { b.writes.erase(b.writes.begin()); }},
      {"write after a failure", Defaults({{"Text5", "0.4"}}),
       [&](CaseBoxes& b) {
         b.writes.push_back({"Text25", "1" + area});
       }},
      {"boxes out of order", Defaults(),
       [](CaseBoxes& b) {
         std::swap(b.writes[Find(b.writes, "Text18")], b.writes[Find(b.writes, "Text19")]);
       }},
      {"box written twice", Defaults(),
       [](CaseBoxes& b) {
         const std::size_t at = Find(b.writes, "Text22");
         b.writes.insert(b.writes.begin() + at, b.writes[at]);
       }},
      {"box left out", Defaults(),
       [](CaseBoxes& b) { b.writes.erase(b.writes.begin() + Find(b.writes, "Text41")); }},
      {"negative zero", Defaults(), [](CaseBoxes& b) { Replace(b.writes, "Text21", "-0cm"); }},
      {"point in a comma locale", Defaults({}, ","),
       [&](CaseBoxes& b) { Replace(b.writes, "Text25", "1.28" + area); }},
      {"three decimals", Defaults(),
       [&](CaseBoxes& b) { Replace(b.writes, "Text25", "1.284" + area); }},
      {"height label not from the height", Defaults(),
       [](CaseBoxes& b) {
         Replace(b.writes, "Text30", "4m " + std::string(wall_text::kBackfillHeightWords));
       }},
      {"notice names the wrong box", Defaults({{"Text1", ""}}),
       [](CaseBoxes& b) {
         Replace(b.writes, "Text6", notice::NotANumber(wall_text::kUnitWeightName));
         b.writes.front().second = "";
       }},
      {"results from a box that is no number", Defaults({{"Text2", "1,7"}}),
       [](CaseBoxes& b) {
         CaseBoxes good(Defaults());
         RunDesign(good, NumberFormat{});
         b.writes = good.writes;
       }},
      {"size factor above 5 passes", Defaults({{"Text11", "5.01"}}),
       [](CaseBoxes& b) {
         CaseBoxes good(Defaults());
         RunDesign(good, NumberFormat{});
         b.writes = good.writes;
       }},
      {"stop inside the result texts", Defaults(),
       [](CaseBoxes& b) {
         b.writes.resize(Find(b.writes, "Text19"));
         b.writes.push_back({"Text6", ""});
         b.writes.push_back({"Text6", notice::MethodLimitNotice(MethodLimit::SectionMaterials)});
       }},
      {"result box read", Defaults(), [](CaseBoxes& b) { b.reads.push_back("Text25"); }},
      {"range notice names the wrong box", Defaults({{"Text2", "0"}}),
       [](CaseBoxes& b) {
         Replace(b.writes, "Text6", notice::NotPositive(wall_text::kHeightName));
       }},
      {"wrong range for the box", Defaults({{"Text9", "90"}}),
       [](CaseBoxes& b) {
         Replace(b.writes, "Text6", notice::Negative(wall_text::kFrictionAngleName));
         b.writes.front().second = "";
       }},
      {"results from an angle of 90 degrees", Defaults({{"Text9", "90"}}),
       [](CaseBoxes& b) {
         CaseBoxes good(Defaults());
         RunDesign(good, NumberFormat{});
         b.writes = good.writes;
       }},
      {"results from a negative surcharge", Defaults({{"Text7", "-1"}}),
       [](CaseBoxes& b) {
         CaseBoxes good(Defaults());
         RunDesign(good, NumberFormat{});
         b.writes = good.writes;
       }},
      {"the gate before a range", Defaults({{"Text11", "6"}, {"Text39", "-1"}}),
       [](CaseBoxes& b) {
         Replace(b.writes, "Text6", std::string(wall_text::MsgSizeFactor));
         b.writes.front().second = "";
       }},
      {"thousands separator called no number", Defaults({{"Text4", "4,000"}}),
       [](CaseBoxes& b) {
         Replace(b.writes, "Text6", notice::NotANumber(wall_text::kYieldStressName));
         b.writes.front().second = "";
       }},
      {"slash not read as a decimal mark", Defaults({{"Text2", "1/7"}}),
       [](CaseBoxes& b) {
         b.writes = {{"Text6", ""}, {"Text6", notice::NotANumber(wall_text::kUnitWeightName)}};
       }},
  };
  for (const DoctoredRun& run : runs) {
    SCOPED_TRACE(run.name);
    CaseBoxes boxes(run.inputCase);
    RunDesign(boxes, run.inputCase.format);
    ASSERT_TRUE(JudgeDesignRun(run.inputCase, boxes).faults.empty()) << "the engine's own run";
    run.doctor(boxes);
    EXPECT_FALSE(JudgeDesignRun(run.inputCase, boxes).faults.empty());
  }
}

TEST(BarCalculatorJudge, SeesEveryKindOfFault) {
  const std::vector<DoctoredRun> runs = {
      {"spacing without a diameter", Defaults(),
       [](CaseBoxes& b) {
         b.writes = {{"Text23", ""}, {"Text23", "T8 @10cm  C/C"}};
       }},
      {"spacing of another diameter", Defaults({}, ".", 0),
       [](CaseBoxes& b) { Replace(b.writes, "Text23", "T10 @10cm  C/C"); }},
      {"length from a strength that is no number", Defaults({{"Text3", "abc"}}, ".", 6),
       [](CaseBoxes& b) {
         CaseBoxes good(Defaults({}, ".", 6));
         RunBarCalculator(good, NumberFormat{});
         b.writes = good.writes;
       }},
      {"nan length", Defaults({}, ".", 6),
       [](CaseBoxes& b) {
         Replace(
             b.writes, "Text14",
             "nan" + std::string(wall_text::kLengthUnit) + std::string(wall_text::kTopLengthWords));
       }},
      {"design box written", Defaults({}, ".", 6),
       [](CaseBoxes& b) {
         b.writes.push_back({"Text6", ""});
       }},
      {"lengths left out", Defaults({}, ".", 6), [](CaseBoxes& b) { b.writes.resize(2); }},
      {"notice in the narrow box", Defaults({{"Text3", "0"}}, ".", 6),
       [](CaseBoxes& b) {
         b.writes = {{"Text23", ""},
                     {"Text23", notice::NotPositive(wall_text::kConcreteStrengthName)},
                     {"Text14", ""},
                     {"Text13", ""}};
       }},
      {"spacing left beside a notice", Defaults({{"Text4", "-4000"}}, ".", 6),
       [](CaseBoxes& b) {
         b.writes.insert(b.writes.begin() + 1, {"Text23", "T20 @45cm  C/C"});
       }},
      {"lengths from a negative yield stress", Defaults({{"Text4", "-4000"}}, ".", 6),
       [](CaseBoxes& b) {
         CaseBoxes good(Defaults({}, ".", 6));
         RunBarCalculator(good, NumberFormat{});
         b.writes = good.writes;
       }},
      {"bars closer than their diameter", Defaults({{"Text24", "123"}}, ".", 2),
       [](CaseBoxes& b) {
         CaseBoxes good(Defaults({}, ".", 2));
         RunBarCalculator(good, NumberFormat{});
         b.writes = good.writes;
         Replace(b.writes, "Text23", "T12 @0cm  C/C");
         b.writes.front().second = "";
       }},
      {"bars further apart than the largest spacing", Defaults({}, ".", 6),
       [](CaseBoxes& b) { Replace(b.writes, "Text23", "T20 @62cm  C/C"); }},
      {"no gap notice where the bars have room", Defaults({}, ".", 2),
       [](CaseBoxes& b) {
         b.writes = {{"Text23", ""},
                     {"Text14", std::string(notice::kSpacingBelowDiameter)},
                     {"Text13", ""}};
       }},
      {"area notice for a bad strength", Defaults({{"Text3", "-1"}}, ".", 6),
       [](CaseBoxes& b) {
         Replace(b.writes, "Text14", notice::NotPositive(notice::kRequiredAreaSymbol));
       }},
  };
  for (const DoctoredRun& run : runs) {
    SCOPED_TRACE(run.name);
    CaseBoxes boxes(run.inputCase);
    RunBarCalculator(boxes, run.inputCase.format);
    ASSERT_TRUE(JudgeBarCalculator(run.inputCase, boxes).empty()) << "the engine's own run";
    run.doctor(boxes);
    EXPECT_FALSE(JudgeBarCalculator(run.inputCase, boxes).empty());
  }
}

}  // namespace
