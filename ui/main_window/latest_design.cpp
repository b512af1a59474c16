#include "ui/main_window/latest_design.h"

#include <utility>

LatestDesign::LatestDesign(const NumberFormat& format, QObject* parent)
    : QObject(parent), format_(format) {}

LatestDesign::~LatestDesign() = default;

void LatestDesign::Take(DesignRecord record, const Boxes& typed) {
  record_ = std::move(record);
  typed_ = std::make_unique<InputCopy>(typed);
  warnings_ = UnitSlipWarnings(*typed_, format_);
  smallest_.reset();
  sensitivity_.reset();
  earlier_ = false;
  emit Changed();
}

void LatestDesign::SetEarlier() {
  if (earlier_ || !record_) return;
  earlier_ = true;
  emit BecameEarlier();
}

const SmallestSizeFactor& LatestDesign::SmallestFactor() {
  if (!smallest_) smallest_ = FindSmallestSizeFactor(*typed_, format_);
  return *smallest_;
}

const Sensitivity& LatestDesign::SensitivityOfMargins() {
  if (!sensitivity_) sensitivity_ = ComputeSensitivity(*typed_, format_);
  return *sensitivity_;
}
