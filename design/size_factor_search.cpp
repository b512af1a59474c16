#include "design/size_factor_search.h"

#include "design/box_names.h"
#include "design/design_record.h"
#include "design/input_copy.h"

namespace {

// The candidates run from 0.1 to 5 in steps of 0.1: the gate stops above 5.
constexpr int kLargestTenths = 50;

}  // namespace

std::string SizeFactorText(int tenths, const NumberFormat& format) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += format.decimalSeparator + std::to_string(tenths % 10);
  return text;
}

SmallestSizeFactor FindSmallestSizeFactor(const Boxes& typed, const NumberFormat& format) {
  SmallestSizeFactor found;
  InputCopy boxes(typed);
  for (int tenths = 1; tenths <= kLargestTenths; ++tenths) {
    boxes.Set(box::kSizeFactor, SizeFactorText(tenths, format));
    const DesignRecord record = DesignWall(boxes, format);
    // Another input that is no number or outside its range stops every
    // candidate alike: no factor can be found until it is put right.
    if (record.stop == StopKind::InvalidInput && record.inputStop.box != box::kSizeFactor) {
      found.blockedBy = record.inputStop.box;
      return found;
    }
    if (!record.Complete()) continue;
    if (!found.tenths) {
      found.tenths = tenths;
      found.needsKey = record.sliding.needsKey;
    }
    if (!record.sliding.needsKey) {
      found.tenthsWithoutKey = tenths;
      break;
    }
  }
  return found;
}
