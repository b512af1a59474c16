#pragma once

#include <QObject>
#include <string_view>

#include "design/number_text.h"

class WidgetBoxes;

// Keeps the amber marks of likely unit slips on the input boxes: each box
// that has a usual range is looked at when it loses the focus, and all of
// them at every design run. A mark warns and never blocks: the text stays
// as typed and the run goes on.
class UnitSlipMarks : public QObject {
  Q_OBJECT

 public:
  UnitSlipMarks(WidgetBoxes& boxes, const NumberFormat& format, QObject* parent);

  // Marks every input box by its text now.
  void MarkAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Mark(std::string_view box);

  WidgetBoxes& boxes_;
  NumberFormat format_;
};
