#include "batch/station_warnings.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "design/design_data.h"
#include "design/unit_slips.h"

namespace {

// The boxes with a rule, in the table's order, each with the place of its
// datum among the inputs; a box breaks one of its rules at most, so the
// names come in the order of the rules.
std::vector<std::pair<std::string_view, std::size_t>> SlipInputs() {
  std::vector<std::pair<std::string_view, std::size_t>> inputs;
  for (const std::string_view box : UnitSlipBoxes()) {
    if (const DesignDatum* datum = DatumOf(box)) {
      inputs.emplace_back(box, static_cast<std::size_t>(datum - kDesignData.data()));
    }
  }
  return inputs;
}

}  // namespace

std::string StationWarnings(const std::array<std::string_view, kStationInputCount>& inputs,
                            const NumberFormat& format) {
  static const std::vector<std::pair<std::string_view, std::size_t>> kInputs = SlipInputs();
  std::string names;
  for (const auto& [box, index] : kInputs) {
    const std::optional<UnitSlipWarning> warning = UnitSlipFor(box, inputs[index], format);
    if (!warning) continue;
    if (!names.empty()) names.push_back(';');
    names += warning->name;
  }
  return names;
}
