#pragma once

#include "design/number_text.h"
#include "practice_check/practice_check.h"

class QTableWidget;
class QWidget;

// The two tables of the page of the check to current practice, made and
// filled as the details window's other tables are: cells a screen reader
// walks with their column headers, figures and formulas left to right.
namespace practice_tables {

// The stability figures, one row each, with a column for the static case
// and one for the seismic case side by side: each cell the figure against
// its limit over its verdict (practice_cells::StabilityLines); the seismic
// column "—" without an earthquake, and an unstable backfill's notice on a
// last row across both cases.
QTableWidget* MakeStability(QWidget* parent);
void FillStability(QTableWidget& table, const PracticeCheck& check, const NumberFormat& format);

// One row a check, in the order they are taken: name and clause, demand,
// capacity, their ratio and verdict; under it, on lines across the table,
// its formula with the wall's numbers and its note (why it has no figure,
// what governs).
QTableWidget* MakeChecks(QWidget* parent);
void FillChecks(QTableWidget& table, const PracticeCheck& check, const NumberFormat& format);

// One row a steel: the area required, the minimum, the bars with their
// spacing and the area they give, the development length; its note on a
// line across the table under it.
QTableWidget* MakeSteel(QWidget* parent);
void FillSteel(QTableWidget& table, const PracticeCheck& check, const NumberFormat& format);

}  // namespace practice_tables
