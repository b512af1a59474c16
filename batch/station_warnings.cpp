#include "batch/station_warnings.h"

#include <string_view>
#include <vector>

#include "design/unit_slips.h"

std::string StationWarnings(const Boxes& boxes, const NumberFormat& format) {
  // The boxes with a rule, in the table's order; a box breaks one of its
  // rules at most, so the names come in the order of the rules.
  static const std::vector<std::string_view> kBoxes = UnitSlipBoxes();
  std::string names;
  for (const std::string_view box : kBoxes) {
    const std::optional<UnitSlipWarning> warning = UnitSlipFor(box, boxes.Text(box), format);
    if (!warning) continue;
    if (!names.empty()) names.push_back(';');
    names += warning->name;
  }
  return names;
}
