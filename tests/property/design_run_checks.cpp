#include "tests/property/design_run_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

#include "design/messages.h"
#include "design/notices.h"
#include "tests/property/number_grammar.h"
#include "tests/property/text_forms.h"

namespace {

using wall_text::MsgComplete;

// Where a value makes physical sense: above `low` (or from it, when
// `lowIncluded`), and below `high`.
struct Bounds {
  double low;
  bool lowIncluded;
  double high;
};

constexpr double kNoUpperBound = std::numeric_limits<double>::infinity();
constexpr Bounds kAboveZero{0, false, kNoUpperBound};
constexpr Bounds kFromZero{0, true, kNoUpperBound};
constexpr Bounds kAcuteAngle{0, true, 90};  // degrees

struct NumericInput {
  std::string_view box;
  std::string_view name;  // the label's words, as a notice names the box
  Bounds bounds;
};

// The ten numbers in reading order: a notice names the first bad one.
constexpr std::array<NumericInput, 10> kNumericInputs{{
    {"Text1", wall_text::kHeightName, kAboveZero},
    {"Text2", wall_text::kUnitWeightName, kAboveZero},
    {"Text3", wall_text::kConcreteStrengthName, kAboveZero},
    {"Text4", wall_text::kYieldStressName, kAboveZero},
    {"Text5", wall_text::kAllowablePressureName, kAboveZero},
    {"Text8", wall_text::kFrostDepthName, kFromZero},
    {"Text9", wall_text::kFrictionAngleName, kAcuteAngle},
    {"Text10", wall_text::kBaseFrictionName, kFromZero},
    {"Text11", wall_text::kSizeFactorName, kAboveZero},
    {"Text39", wall_text::kCohesionName, kFromZero},
}};

bool Inside(double value, const Bounds& bounds) {
  const bool aboveLow = bounds.lowIncluded ? value >= bounds.low : value > bounds.low;
  // Without an upper bound even a value beyond the precision (an infinity)
  // lies inside: it is then too large, not out of range.
  return aboveLow && (bounds.high == kNoUpperBound || value < bounds.high);
}

// The notice for a value outside its bounds.
std::string RangeNoticeFor(const Bounds& bounds, std::string_view name) {
  if (bounds.high != kNoUpperBound) return notice::AngleOutOfRange(name);
  return bounds.lowIncluded ? notice::Negative(name) : notice::NotPositive(name);
}

constexpr std::array<std::string_view, 26> kWritable = {
    "Text6",  "Text17", "Text12", "Text15", "Text16", "Text18", "Text19", "Text20", "Text21",
    "Text22", "Text25", "Text26", "Text27", "Text28", "Text29", "Text30", "Text31", "Text32",
    "Text33", "Text34", "Text35", "Text36", "Text37", "Text38", "Text40", "Text41"};

template <typename List>
bool Holds(const List& list, std::string_view item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// The notices that data outside the method's reach can give.
bool IsComputationNotice(std::string_view text) {
  for (int limit = static_cast<int>(MethodLimit::TotalHeight);
       limit <= static_cast<int>(MethodLimit::SectionLoads); ++limit) {
    if (text == notice::MethodLimitNotice(static_cast<MethodLimit>(limit))) return true;
  }
  return false;
}

bool IsReadingNotice(std::string_view text, const NumberFormat& format) {
  const auto names = [&](std::string_view name) {
    return text == notice::NotANumber(name) || text == notice::OutOfRange(name) ||
           text == notice::ThousandsSeparator(name, format) || text == notice::NotPositive(name) ||
           text == notice::Negative(name) || text == notice::AngleOutOfRange(name);
  };
  for (const NumericInput& input : kNumericInputs) {
    if (names(input.name)) return true;
  }
  return names(wall_text::kSurchargeName);
}

// What the reading of the inputs alone decides: the notice or message that
// must end the run at once, nothing (the run goes on), or unknown when the
// independent reader cannot be sure.
struct ReadingOutcome {
  bool sure = true;
  std::optional<std::string> stop;
  float H = 0, Df = 0;
};

std::optional<std::string> NoticeFor(TextKind kind, std::string_view name,
                                     const NumberFormat& format) {
  if (kind == TextKind::NotNumber) return notice::NotANumber(name);
  if (kind == TextKind::TooLarge) return notice::OutOfRange(name);
  if (kind == TextKind::ThousandsSeparator) return notice::ThousandsSeparator(name, format);
  return std::nullopt;
}

// A single-precision value from its double: a decimal text rounded twice
// may land on the other side of a bound that the engine's single rounding
// does not cross. Near a bound, either verdict is sound.
bool NearABound(double value, const Bounds& bounds) {
  if (value != 0 && std::fabs(value) < 1e-37) return true;  // float's subnormals and below
  return bounds.high != kNoUpperBound && value != bounds.high &&
         std::fabs(value - bounds.high) < 1e-4;
}

ReadingOutcome ReadInputs(const InputCase& inputCase) {
  ReadingOutcome outcome;
  const std::string_view separator = inputCase.format.decimalSeparator;
  float k = 0;
  for (const NumericInput& input : kNumericInputs) {
    const TextMeaning meaning =
        ReadNumberText(inputCase.TextOf(input.box), separator, Precision::Single);
    if (meaning.kind == TextKind::Unsure) {
      outcome.sure = false;
      return outcome;
    }
    // A number too large for the precision is judged against its range
    // first: "-1e300" for a height is below zero before it is too large.
    if (meaning.kind == TextKind::TooLarge && !Inside(meaning.value, input.bounds)) {
      outcome.stop = RangeNoticeFor(input.bounds, input.name);
      return outcome;
    }
    if ((outcome.stop = NoticeFor(meaning.kind, input.name, inputCase.format))) return outcome;
    if (NearABound(meaning.value, input.bounds)) {
      outcome.sure = false;
      return outcome;
    }
    const auto single = static_cast<float>(meaning.value);
    if (!Inside(single, input.bounds)) {
      outcome.stop = RangeNoticeFor(input.bounds, input.name);
      return outcome;
    }
    if (input.box == "Text1") outcome.H = single;
    if (input.box == "Text8") outcome.Df = single;
    if (input.box == "Text11") k = single;
  }
  // Within a few units in the last place of 5 the decimal text's double
  // rounding could decide the gate either way.
  if (std::fabs(k - 5.0f) < 1e-6f) {
    outcome.sure = false;
    return outcome;
  }
  if (k > 5) {
    outcome.stop = std::string(wall_text::MsgSizeFactor);
    return outcome;
  }
  const TextMeaning surcharge =
      ReadNumberText(inputCase.TextOf("Text7"), separator, Precision::Double);
  if (surcharge.kind == TextKind::Unsure) outcome.sure = false;
  outcome.stop = NoticeFor(surcharge.kind, wall_text::kSurchargeName, inputCase.format);
  if ((surcharge.kind == TextKind::Number || surcharge.kind == TextKind::TooLarge) &&
      !Inside(surcharge.value, kFromZero))
    outcome.stop = RangeNoticeFor(kFromZero, wall_text::kSurchargeName);
  return outcome;
}

// One write that a complete run makes: its box and a test of its text.
struct ExpectedWrite {
  std::string_view box;
  std::string shape;  // for the report
  std::function<bool(std::string_view)> fits;
};

using Stage = std::vector<ExpectedWrite>;

ExpectedWrite Exactly(std::string_view box, std::string text) {
  return {box, "\"" + text + "\"", [text](std::string_view got) { return got == text; }};
}

// The stages of a complete run in order; a run may stop between them, after
// an empty write and a message to Text6.
std::vector<Stage> CompleteRun(const InputCase& inputCase, const ReadingOutcome& reading) {
  const std::string separator = inputCase.format.decimalSeparator;
  const auto area = [separator](std::string_view box) {
    return ExpectedWrite{
        box, "area", [separator](std::string_view text) { return IsAreaText(text, separator); }};
  };
  const auto cm = [separator](std::string_view box) {
    return ExpectedWrite{box, "cm",
                         [separator](std::string_view text) { return IsCmText(text, separator); }};
  };
  const auto fixedArea = [separator](std::string_view box, std::string_view whole,
                                     std::string_view fraction) {
    return Exactly(box, std::string(whole) + separator + std::string(fraction) +
                            std::string(wall_text::kAreaSuffix));
  };
  const auto label = [separator, &reading](std::string_view box, std::string_view words,
                                           float value) {
    return ExpectedWrite{box, "label", [=](std::string_view text) {
                           // Unsure readings leave the value unknown: shape only.
                           return !reading.sure || IsMetreLabel(text, separator, words, value);
                         }};
  };
  const ExpectedWrite clear = Exactly("Text6", "");
  const ExpectedWrite done = Exactly("Text6", std::string(MsgComplete));
  return {
      {clear, done},                                                  // heel
      {clear, done},                                                  // toe
      {clear, done, area("Text25")},                                  // stem at half height
      {clear, done, area("Text26")},                                  // stem at 0.8 of it
      {clear, done, area("Text27"), area("Text28"), area("Text29")},  // stem base
      {fixedArea("Text31", "2", "25"), fixedArea("Text32", "3", "75"),
       fixedArea("Text33", "6", "25"), fixedArea("Text34", "2", "5"),
       fixedArea("Text35", "6", "25"), cm("Text18"), cm("Text19"), cm("Text20"), cm("Text21"),
       area("Text22"), area("Text12"), label("Text30", wall_text::kBackfillHeightWords, reading.H),
       Exactly("Text15", std::string(wall_text::kFootingLabel)),
       Exactly("Text16", std::string(wall_text::kWallLabel)),
       Exactly("Text41", std::string(wall_text::kBackfillLabel)),
       label("Text40", wall_text::kFrostDepthWords, reading.Df)},
  };
}

// The two ways the sliding stage ends a complete run.
std::vector<Stage> SlidingEndings(const InputCase& inputCase) {
  const std::string separator = inputCase.format.decimalSeparator;
  const auto keySize = [separator](std::string_view box) {
    return ExpectedWrite{box, "cm",
                         [separator](std::string_view text) { return IsCmText(text, separator); }};
  };
  return {
      {Exactly("Text17", ""), Exactly("Text36", ""), Exactly("Text37", ""), Exactly("Text38", "")},
      {Exactly("Text17", ""), Exactly("Text17", std::string(wall_text::MsgShearKey)),
       Exactly("Text36", ""), Exactly("Text36", std::string(wall_text::LabelShearKey)),
       Exactly("Text37", ""), keySize("Text37"), Exactly("Text38", ""), keySize("Text38")},
  };
}

using Writes = std::vector<RecordingBoxes::Write>;

bool Matches(const Writes& writes, std::size_t from, const Stage& stage) {
  if (writes.size() - from < stage.size()) return false;
  for (std::size_t i = 0; i < stage.size(); ++i) {
    const auto& [box, text] = writes[from + i];
    if (box != stage[i].box || !stage[i].fits(text)) return false;
  }
  return true;
}

std::string Quote(const RecordingBoxes::Write& write) {
  return write.first + " \"" + write.second + "\"";
}

// Rules that hold for every write, whatever the run reached.
void JudgeEachWrite(const Writes& writes, std::vector<std::string>& faults) {
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const auto& [box, text] = writes[i];
    const std::string where = "write " + std::to_string(i) + " (" + Quote(writes[i]) + "): ";
    if (Holds(kInputBoxes, box))
      faults.push_back(where + "writes an input box");
    else if (!Holds(kWritable, box))
      faults.push_back(where + "writes a box the design run does not own");
    if (HoldsNanOrInf(text)) faults.push_back(where + "shows nan or inf");
    const bool messageLine = box == "Text6" || box == "Text17";
    if (messageLine && !text.empty() &&
        (i == 0 || writes[i - 1] != RecordingBoxes::Write{box, ""})) {
      faults.push_back(where + "message without an empty write of its box just before");
    }
  }
}

}  // namespace

DesignRunVerdict JudgeDesignRun(const InputCase& inputCase, const CaseBoxes& boxes) {
  DesignRunVerdict verdict;
  const Writes& writes = boxes.writes;
  std::vector<std::string>& faults = verdict.faults;
  JudgeEachWrite(writes, faults);
  for (const std::string& box : boxes.reads) {
    if (!Holds(kInputBoxes, box) || box == "Text24")
      faults.push_back("reads " + box + ", not one of its inputs");
  }

  const ReadingOutcome reading = ReadInputs(inputCase);
  const auto isStopAt = [&](std::size_t at) {
    return writes.size() - at >= 2 && writes[at] == RecordingBoxes::Write{"Text6", ""} &&
           writes[at + 1].first == "Text6" && writes[at + 1].second != MsgComplete;
  };
  if (reading.sure && reading.stop) {
    const Writes expected = {{"Text6", ""}, {"Text6", *reading.stop}};
    if (writes != expected)
      faults.push_back("the inputs' reading should end the run at once with \"" + *reading.stop +
                       "\"");
    verdict.stop = writes.empty() ? "" : writes.back().second;
    return verdict;
  }

  // Walk the stages of a complete run; a stop may come only between them.
  const std::vector<Stage> stages = CompleteRun(inputCase, reading);
  std::size_t at = 0;
  for (std::size_t stage = 0; stage <= stages.size(); ++stage) {
    if (isStopAt(at)) {
      const std::string& stop = writes[at + 1].second;
      verdict.stop = stop;
      const bool beforeSections = stage == 0;
      const bool beforeSection = stage < 5;
      const bool beforeSliding = stage == stages.size();
      bool allowed = IsComputationNotice(stop);
      if (beforeSection)
        allowed = allowed || stop == wall_text::MsgShear || stop == wall_text::MsgFlexure;
      if (beforeSections) {
        allowed = allowed || stop == wall_text::MsgStability || stop == wall_text::MsgEccentricity;
        if (!reading.sure)
          allowed = allowed || stop == wall_text::MsgSizeFactor ||
                    IsReadingNotice(stop, inputCase.format);
      }
      if (!allowed || (stage == 5 && !beforeSliding)) {
        faults.push_back("stage " + std::to_string(stage) +
                         " ends with a text that cannot end it there: \"" + stop + "\"");
      }
      if (at + 2 != writes.size())
        faults.push_back("writes after the run stopped: " + Quote(writes[at + 2]));
      return verdict;
    }
    if (stage == stages.size()) break;
    if (!Matches(writes, at, stages[stage])) {
      std::string expected;
      for (const ExpectedWrite& write : stages[stage])
        expected += std::string(write.box) + " " + write.shape + ", ";
      faults.push_back("stage " + std::to_string(stage) + " from write " + std::to_string(at) +
                       " should be " + expected + "got " +
                       (at < writes.size() ? Quote(writes[at]) : "nothing"));
      return verdict;
    }
    at += stages[stage].size();
  }

  const std::vector<Stage> endings = SlidingEndings(inputCase);
  for (std::size_t i = 0; i < endings.size(); ++i) {
    if (Matches(writes, at, endings[i]) && at + endings[i].size() == writes.size()) {
      verdict.complete = true;
      verdict.shearKey = i == 1;
      return verdict;
    }
  }
  faults.push_back("the sliding stage from write " + std::to_string(at) +
                   " is neither the emptying of the four key boxes nor the key: " +
                   (at < writes.size() ? Quote(writes[at]) : "nothing"));
  return verdict;
}
