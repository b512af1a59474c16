#pragma once

#include <QtCore/qnamespace.h>

#include <cstddef>
#include <vector>

#include "design/number_text.h"
#include "practice_check/practice_check.h"

class QTableWidget;
class QWidget;

// The checks to current practice as a list beside the wall: one row a
// check, its name over a bar of its ratio of demand to capacity (green up
// to 1, red beyond), the failing checks first so that they are in view
// without scrolling; a check with no figure shows no bar. A table, so a
// screen reader walks it cell by cell: the bar's cell says the ratio and
// the verdict.
namespace check_ratio_list {

// The order the list shows `check`'s rows in: those that fail, then the
// others, each in the check's own order. Indices into check.rows.
std::vector<std::size_t> ShownOrder(const PracticeCheck& check);

QTableWidget* Make(QWidget* parent);
void Fill(QTableWidget& list, const PracticeCheck& check, const NumberFormat& format);

// The ratio and the verdict a row's bar shows (for tests and the screen
// reader); NaN when the row has no figure.
inline constexpr int kRatioRole = Qt::UserRole + 1;    // double
inline constexpr int kVerdictRole = Qt::UserRole + 2;  // int of PracticeVerdict

}  // namespace check_ratio_list
