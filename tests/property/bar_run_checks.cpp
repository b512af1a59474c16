#include "tests/property/bar_run_checks.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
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

// Every notice the calculator may show, for these data's format.
bool IsBarNotice(std::string_view text, const NumberFormat& format) {
  for (const std::string_view name :
       {notice::kRequiredAreaSymbol, notice::kConcreteStrengthSymbol, notice::kYieldStressSymbol}) {
    if (text == notice::NotANumber(name) || text == notice::OutOfRange(name) ||
        text == notice::BarThousandsSeparator(name, format) || text == notice::NotPositive(name))
      return true;
  }
  return text == notice::kNoDiameter || text == notice::kSpacingBelowDiameter ||
         text == notice::kSpacingBelowLargestDiameter || text == notice::kBarOutOfRange;
}

// The notice for a positive number the reader is sure of, or none; `unsure`
// is set when it cannot tell.
std::optional<std::string> PositiveNotice(const TextMeaning& meaning, std::string_view name,
                                          const NumberFormat& format, bool& unsure) {
  switch (meaning.kind) {
    case TextKind::Number:
      if (!(meaning.value > 0)) return notice::NotPositive(name);
      return std::nullopt;
    case TextKind::NotNumber:
      return notice::NotANumber(name);
    case TextKind::TooLarge:
      return notice::OutOfRange(name);
    case TextKind::ThousandsSeparator:
      return notice::BarThousandsSeparator(name, format);
    case TextKind::Unsure:
      break;
  }
  unsure = true;
  return std::nullopt;
}

// Whether the bars of the area leave no gap: the spacing, floored to whole
// centimetres, times 10 is not above the diameter in mm. That is, the exact
// spacing 100 / (As / Ab) is below the whole number of centimetres of the
// diameter plus one. Unknown within a hair of that limit.
enum class Gap { Room, NoRoom, Unsure };

Gap GapFor(double area, int diameter) {
  const double barArea = 3.14 * diameter * diameter / 400;  // cm2
  const double spacing = 100 * barArea / area;              // cm, exact but for rounding
  const double limit = std::floor(diameter / 10.0) + 1;
  if (spacing < limit * (1 - 1e-9)) return Gap::NoRoom;
  if (spacing > limit * (1 + 1e-9)) return Gap::Room;
  return Gap::Unsure;
}

}  // namespace

std::vector<std::string> JudgeBarCalculator(const InputCase& inputCase, const CaseBoxes& boxes) {
  std::vector<std::string> faults;
  const NumberFormat& format = inputCase.format;
  const std::string_view separator = format.decimalSeparator;
  const int index = inputCase.selectedIndex;
  const bool diameterChosen = index >= 0 && index < static_cast<int>(kDiameters.size());
  const int diameter = diameterChosen ? kDiameters[static_cast<std::size_t>(index)] : 0;
  const TextMeaning area = ReadNumberText(inputCase.TextOf("Text24"), separator, Precision::Double);
  const TextMeaning fc = ReadNumberText(inputCase.TextOf("Text3"), separator, Precision::Double);
  const TextMeaning fy = ReadNumberText(inputCase.TextOf("Text4"), separator, Precision::Double);

  for (const std::string& box : boxes.reads) {
    if (box != "Text3" && box != "Text4" && box != "Text24") faults.push_back("reads " + box);
  }
  for (std::size_t i = 0; i < boxes.writes.size(); ++i) {
    const auto& [box, text] = boxes.writes[i];
    if (HoldsNanOrInf(text))
      faults.push_back("write " + std::to_string(i) + " (" + box + " \"" + text +
                       "\"): shows nan or inf");
  }

  // The notice the data must give, checked in the calculator's order: the
  // diameter, the area, the gap between the bars, then the two strengths.
  // The spacing and the lengths may also overflow near the ends of the range.
  bool unsure = false;
  std::optional<std::string> expected;
  bool gapNotice = false;  // a notice of no gap is due
  if (!diameterChosen) {
    expected = std::string(notice::kNoDiameter);
  } else if ((expected = PositiveNotice(area, notice::kRequiredAreaSymbol, format, unsure))) {
  } else if (!unsure) {
    const Gap gap = GapFor(area.value, diameter);
    if (gap == Gap::Unsure) unsure = true;
    gapNotice = gap == Gap::NoRoom;
    if (!gapNotice) {
      expected = PositiveNotice(fc, notice::kConcreteStrengthSymbol, format, unsure);
      if (!expected && !unsure)
        expected = PositiveNotice(fy, notice::kYieldStressSymbol, format, unsure);
    }
  }
  const std::string gapText = std::string(diameter == 40 ? notice::kSpacingBelowLargestDiameter
                                                         : notice::kSpacingBelowDiameter);
  // Near the ends of the range of doubles a notice of overflow is as sound:
  // for the spacing of a tiny area, and for the lengths of a tiny fc or a
  // huge fy once both strengths are sound.
  const bool soundArea = area.kind == TextKind::Number && area.value > 0;
  const bool overflowAllowed =
      diameterChosen && soundArea &&
      (area.value < 1e-250 || (!expected && (fc.value < 1e-200 || fy.value > 1e200)));

  const std::vector<RecordingBoxes::Write>& writes = boxes.writes;
  const bool noticeShape = writes.size() == 3 && writes[0] == RecordingBoxes::Write{"Text23", ""} &&
                           writes[1].first == "Text14" &&
                           writes[2] == RecordingBoxes::Write{"Text13", ""};
  const bool resultShape = writes.size() == 4 && writes[0] == RecordingBoxes::Write{"Text23", ""} &&
                           writes[1].first == "Text23" && writes[2].first == "Text14" &&
                           writes[3].first == "Text13";
  if (noticeShape) {
    const std::string& shown = writes[1].second;
    if (!IsBarNotice(shown, format)) {
      faults.push_back("Text14 \"" + shown + "\" is none of the calculator's notices");
    } else if (!unsure) {
      const bool due = expected ? shown == *expected : gapNotice ? shown == gapText : false;
      if (!due && !(overflowAllowed && shown == notice::kBarOutOfRange)) {
        faults.push_back("Text14 \"" + shown + "\" where the data ask for \"" +
                         (expected    ? *expected
                          : gapNotice ? gapText
                                      : std::string("results")) +
                         "\"");
      }
    }
  } else if (resultShape) {
    const std::string& spacing = writes[1].second;
    if (!IsSpacingText(spacing, diameter, separator)) {
      faults.push_back("Text23 \"" + spacing + "\" is no spacing of the chosen bar");
    } else {
      const std::size_t head = wall_text::kBarPrefix.size() + std::to_string(diameter).size() +
                               wall_text::kSpacingPrefix.size();
      const std::string_view number = std::string_view(spacing).substr(
          head, spacing.size() - head - wall_text::kSpacingSuffix.size());
      const double shown = PrintedValue(number, separator);  // cm
      if (!(shown * 10 > diameter))
        faults.push_back("Text23 \"" + spacing + "\": bars closer than their diameter");
      // 18 in, ACI 318-19 7.7.2.3 and 11.7.2.1, in whole cm.
      if (shown > 45) faults.push_back("Text23 \"" + spacing + "\": bars further apart than 45 cm");
    }
    if (!IsLengthText(writes[2].second, wall_text::kTopLengthWords, separator))
      faults.push_back("Text14 \"" + writes[2].second + "\" is no top length");
    if (!IsLengthText(writes[3].second, wall_text::kBottomLengthWords, separator))
      faults.push_back("Text13 \"" + writes[3].second + "\" is no bottom length");
    if (!unsure && (expected || gapNotice))
      faults.push_back("results where the data ask for \"" + (expected ? *expected : gapText) +
                       "\"");
  } else {
    faults.push_back(
        "neither Text23 \"\", a spacing, Text14 and Text13, nor Text23 \"\", a notice in Text14 "
        "and Text13 \"\": " +
        std::to_string(writes.size()) + " writes");
  }
  return faults;
}
