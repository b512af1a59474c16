#pragma once

#include <QColor>
#include <QString>
#include <array>

#include "design/number_text.h"
#include "practice_check/practice_check.h"

struct PracticeDataRow;

// The texts the views of the check to current practice show, made in one
// place for the details window's page and the calculation report: the
// heading's sentence, the cells of a check and of a steel, the value a
// datum had in the check, and the verdicts' colours. Figures as every view
// shows them (three significant digits), areas to the hundredth as the
// batch writes them; a figure not computed is an empty text.
namespace practice_cells {

// What the check's verdict is, in one sentence after its title: all hold,
// how many of how many fail and the first, a refusal, or not reached.
QString VerdictSentence(const PracticeCheck& check);

// Whether the check has figures to show (complete or failed, not refused
// nor unreached).
bool HasFigures(const PracticeCheck& check);

// The columns' headings of the checks table and of the steel table.
struct CheckHeadings {
  QString name, clause, demand, capacity, ratio, verdict, formula;
};
CheckHeadings CheckColumnHeadings();
struct SteelHeadings {
  QString steel, required, minimum, bars, provided, development, note;
};
SteelHeadings SteelColumnHeadings();

// One check's cells. The formula carries ASCII symbols and reads left to
// right; the note is Persian (why there is no figure, what governs).
struct CheckCells {
  QString name, clause, demand, capacity, ratio, verdict, formula, note;
};
CheckCells CellsOf(const PracticeCheckRow& row, const NumberFormat& format);

// One steel's cells: the areas in cm2/m, the bars with their spacing
// ("Ø16@20"), the development length in cm.
struct SteelCells {
  QString name, required, minimum, bars, provided, development, note;
};
SteelCells CellsOf(const SteelRow& steel, const NumberFormat& format);

// The value of a datum's row that the check used, in the box's unit, in
// `format` ("" when the check has no figures or the row keeps no number);
// for an option, its caption.
QString ValueInUse(const PracticeDataRow& row, const PracticeCheck& check,
                   const CheckDataTexts& texts, const NumberFormat& format);

// A default's words (what an empty box means), its figures with the
// user's separator.
QString DefaultWords(const CheckDatum& datum, const NumberFormat& format);

// The colour of a verdict, the same as the method's checks show.
QColor VerdictColour(PracticeVerdict verdict);

}  // namespace practice_cells
