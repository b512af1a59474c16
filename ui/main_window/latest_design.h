#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "design/design_record.h"
#include "design/input_copy.h"
#include "design/number_text.h"
#include "design/sensitivity.h"
#include "design/size_factor_search.h"
#include "design/unit_slips.h"

// The latest design run of the main window, for the views that explain it
// (the details window, the tooltips): its record and the eleven data as
// they were typed for it. What costs further runs of the method (the
// smallest size factor, the sensitivity) is worked out the first time a
// view asks, once per run.
class LatestDesign : public QObject {
  Q_OBJECT

 public:
  explicit LatestDesign(const NumberFormat& format, QObject* parent = nullptr);
  ~LatestDesign() override;

  // A run has just ended with `record`, on the data `typed` holds.
  void Take(DesignRecord record, const Boxes& typed);

  bool HasRun() const { return record_.has_value(); }
  // Whether an input has changed since the run: its figures then belong to
  // earlier data. The next run ends it.
  bool IsEarlier() const { return earlier_; }
  void SetEarlier();
  // Only when HasRun().
  const DesignRecord& Record() const { return *record_; }
  const Boxes& Typed() const { return *typed_; }
  const NumberFormat& Format() const { return format_; }

  const SmallestSizeFactor& SmallestFactor();
  const Sensitivity& SensitivityOfMargins();
  const std::vector<UnitSlipWarning>& Warnings() const { return warnings_; }

 signals:
  // After every run, whatever started it.
  void Changed();
  // When the run's figures come to belong to earlier data.
  void BecameEarlier();

 private:
  NumberFormat format_;
  std::optional<DesignRecord> record_;
  std::unique_ptr<InputCopy> typed_;
  std::vector<UnitSlipWarning> warnings_;
  std::optional<SmallestSizeFactor> smallest_;
  std::optional<Sensitivity> sensitivity_;
  bool earlier_ = false;
};
