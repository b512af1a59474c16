#pragma once

#include <QObject>
#include <string_view>
#include <vector>

#include "design/number_text.h"
#include "design/unit_slips.h"

class WidgetBoxes;

// Keeps the amber marks of likely unit slips on the input boxes: each box
// that has a usual range is looked at when it loses the focus, and all of
// them at every design run. A mark warns and never blocks: the text stays
// as typed and the run goes on.
class UnitSlipMarks : public QObject {
  Q_OBJECT

 public:
  UnitSlipMarks(WidgetBoxes& boxes, const NumberFormat& format, QObject* parent);

  // Marks every input box with a usual range by the warnings of a design
  // run (UnitSlipWarnings of its inputs), and clears the others.
  void MarkAll(const std::vector<UnitSlipWarning>& warnings);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Mark(std::string_view box);

  WidgetBoxes& boxes_;
  NumberFormat format_;
};
