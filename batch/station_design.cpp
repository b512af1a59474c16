#include "batch/station_design.h"

#include "batch/station_warnings.h"
#include "design/design_record.h"
#include "design/messages.h"
#include "design/size_factor_search.h"

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A result box's text without its unit: "3.63  cm2/m" and "252cm" give
// "3.63" and "252".
void NumberOf(const std::string& text, std::string& number) {
  std::string_view shown = text;
  if (EndsWith(shown, wall_text::kAreaSuffix)) {
    shown.remove_suffix(wall_text::kAreaSuffix.size());
  } else if (EndsWith(shown, wall_text::kCmSuffix)) {
    shown.remove_suffix(wall_text::kCmSuffix.size());
  }
  number.assign(shown);
}

}  // namespace

void DesignStation(const std::array<std::string_view, kStationInputCount>& inputs, bool smallestK,
                   MemoryBoxes& boxes, StationResult& result) {
  const NumberFormat format;  // the point
  boxes.Clear();
  for (std::size_t i = 0; i < kStationInputCount; ++i) {
    boxes.SetText(kDesignData[i].box, inputs[i]);
  }
  result.warnings = StationWarnings(inputs, format);
  result.smallestK.clear();
  if (smallestK) {
    const SmallestSizeFactor smallest = FindSmallestSizeFactor(boxes, format);
    if (smallest.tenths) result.smallestK = SizeFactorText(*smallest.tenths, format);
  }

  result.record = DesignWall(boxes, format);
  const DesignRecord& record = result.record;
  result.outcome = StopKindName(record.stop);
  for (std::size_t i = 0; i < kStationResultCount; ++i) {
    NumberOf(boxes.Text(kStationResults[i].box), result.numbers[i]);
  }
  const bool noticed =
      record.stop == StopKind::InvalidInput || record.stop == StopKind::OutsideMethod;
  result.notice.assign(noticed ? record.notice : std::string());
}
