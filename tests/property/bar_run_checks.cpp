#include "tests/property/bar_run_checks.h"

#include <array>
#include <cmath>
#include <string_view>

#include "design/messages.h"
#include "design/notices.h"
#include "tests/property/number_grammar.h"
#include "tests/property/text_forms.h"

namespace {

constexpr std::array<int, 16> kDiameters = {8,  10, 12, 14, 16, 18, 20, 22,
                                            25, 28, 30, 32, 34, 36, 38, 40};  // mm, by List1 item

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// "T12 @22cm  C/C" for the chosen diameter, with a whole spacing.
bool IsSpacingText(std::string_view text, int diameter, std::string_view separator) {
  const std::string head = std::string(wall_text::kBarPrefix) + std::to_string(diameter) +
                           std::string(wall_text::kSpacingPrefix);
  const std::string_view tail = wall_text::kSpacingSuffix;
  if (!StartsWith(text, head) || !EndsWith(text, tail) || text.size() < head.size() + tail.size())
    return false;
  return IsPrintedNumber(text.substr(head.size(), text.size() - head.size() - tail.size()),
                         separator, 0);
}

// "72.8   cm   " and the words of the box.
bool IsLengthText(std::string_view text, std::string_view words, std::string_view separator) {
  const std::string tail = std::string(wall_text::kLengthUnit) + std::string(words);
  return EndsWith(text, tail) &&
         IsPrintedNumber(text.substr(0, text.size() - tail.size()), separator, 2);
}

bool IsBarNotice(std::string_view text) {
  for (const std::string_view name :
       {notice::kRequiredAreaName, wall_text::kConcreteStrengthName, wall_text::kYieldStressName}) {
    if (text == notice::NotANumber(name) || text == notice::OutOfRange(name)) return true;
  }
  return text == notice::kNoDiameter || text == notice::kZeroArea ||
         text == notice::kConcreteStrengthNotPositive || text == notice::kBarOutOfRange;
}

}  // namespace

std::vector<std::string> JudgeBarCalculator(const InputCase& inputCase, const CaseBoxes& boxes) {
  std::vector<std::string> faults;
  const std::string_view separator = inputCase.format.decimalSeparator;
  const int index = inputCase.selectedIndex;
  const bool diameterChosen = index >= 0 && index < static_cast<int>(kDiameters.size());
  const int diameter = diameterChosen ? kDiameters[static_cast<std::size_t>(index)] : 0;
  const TextMeaning area = ReadNumberText(inputCase.TextOf("Text24"), separator, Precision::Double);
  const TextMeaning fc = ReadNumberText(inputCase.TextOf("Text3"), separator, Precision::Double);
  const TextMeaning fy = ReadNumberText(inputCase.TextOf("Text4"), separator, Precision::Double);
  // Sound: the reader is sure the calculation has its data. Unsound: sure it
  // has not. A text the reader is unsure of is neither.
  const auto number = [](const TextMeaning& m) { return m.kind == TextKind::Number; };
  const auto noNumber = [](const TextMeaning& m) {
    return m.kind == TextKind::NotNumber || m.kind == TextKind::TooLarge;
  };
  const bool soundArea = number(area) && area.value != 0;
  const bool unsoundArea = noNumber(area) || (number(area) && area.value == 0);
  const bool soundStrengths = number(fc) && fc.value > 0 && number(fy);
  const bool unsoundStrengths = noNumber(fc) || (number(fc) && !(fc.value > 0)) || noNumber(fy);

  for (const std::string& box : boxes.reads) {
    if (box != "Text3" && box != "Text4" && box != "Text24") faults.push_back("reads " + box);
  }
  bool spacingShown = false;
  bool lengthsShown[2] = {false, false};
  for (std::size_t i = 0; i < boxes.writes.size(); ++i) {
    const auto& [box, text] = boxes.writes[i];
    const std::string where = "write " + std::to_string(i) + " (" + box + " \"" + text + "\"): ";
    if (HoldsNanOrInf(text)) faults.push_back(where + "shows nan or inf");
    if (text.empty() || IsBarNotice(text)) {
      if (box != "Text23" && box != "Text14" && box != "Text13")
        faults.push_back(where + "not a box of the calculator");
      continue;
    }
    if (box == "Text23" && IsSpacingText(text, diameter, separator)) {
      if (!diameterChosen || unsoundArea)
        faults.push_back(where + "a spacing without a diameter and a sound area");
      if (i == 0 || boxes.writes[i - 1] != RecordingBoxes::Write{"Text23", ""}) {
        faults.push_back(where + "the spacing without an empty write of Text23 first");
      }
      spacingShown = true;
    } else if ((box == "Text14" && IsLengthText(text, wall_text::kTopLengthWords, separator)) ||
               (box == "Text13" && IsLengthText(text, wall_text::kBottomLengthWords, separator))) {
      if (!spacingShown || unsoundStrengths)
        faults.push_back(where + "a length without a spacing and sound strengths");
      if (box == "Text13" && !lengthsShown[0])
        faults.push_back(where + "the bottom length before the top one");
      lengthsShown[box == "Text13"] = true;
    } else {
      faults.push_back(where + "neither a result of its box nor a notice");
    }
  }
  // Data well inside the range of doubles must give their results; near the
  // ends of the range a notice of overflow is as sound.
  const bool moderateArea = std::fabs(area.value) > 1e-250;
  const bool moderateStrengths = fc.value > 1e-200 && std::fabs(fy.value) < 1e200;
  if (diameterChosen && soundArea && moderateArea && !spacingShown)
    faults.push_back("no spacing shown for sound data");
  if (spacingShown && soundStrengths && moderateStrengths &&
      !(lengthsShown[0] && lengthsShown[1])) {
    faults.push_back("no development lengths shown for sound data");
  }
  return faults;
}
