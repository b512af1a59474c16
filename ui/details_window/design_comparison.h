#pragma once

#include "design/design_record.h"
#include "design/number_text.h"
#include "practice_check/practice_check.h"

class QTableWidget;
class QWidget;

// The method's wall beside the wall designed to current practice: the seven
// dimensions, the concrete, the steel and the cost of each per metre of
// wall, and each verdict (the method's, which judges only its own wall, and
// the check's). A table a screen reader walks with its column headers.
namespace design_comparison {

QTableWidget* Make(QWidget* parent);

// `methods` is the check of the method's wall (every dimension the
// method's), `designed` the check of the wall with the designed dimensions.
void Fill(QTableWidget& table, const DesignRecord& record, const PracticeCheck& methods,
          const PracticeCheck& designed, const NumberFormat& format);

}  // namespace design_comparison
