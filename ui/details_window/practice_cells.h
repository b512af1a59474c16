#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <vector>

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

// The stability figures of the static case beside the seismic case's, one
// line a figure: the factors of safety against overturning and sliding
// (each against its least value), the resultant's |e| (against B/6, in an
// earthquake B/3), qmax (against qa, in an earthquake 1.33 qa), each with
// its verdict, then the coefficients of the thrust, Ka and KAE. Every figure
// and verdict is the check's rows' own.
struct StabilityHeadings {
  QString quantity, staticCase, seismicCase;
};
StabilityHeadings StabilityColumnHeadings();

// One case's cell: the figure against its limit, left to right ("3.92 >=
// 1.5", "0.622 <= 0.84 = B/3", the sign as the verdict found it; "—" where
// it has no figure), and the verdict's words ("" for a coefficient, which
// nothing judges). A quantity's name is its check's ("FS واژگونی") or its
// symbol over its unit ("qmax", "kg/cm2").
struct CaseCell {
  QString figure;
  QString verdictWords;
  PracticeVerdict verdict = PracticeVerdict::NotComputed;
};
struct StabilityLine {
  QString quantity;
  CaseCell staticCase, seismicCase;
};

// The figure a case without it shows: the seismic column with kh = 0.
QString NoFigure();

// A figure as the details window's tables show it; NoFigure() where it was
// not computed (not finite).
QString FigureOrNone(double value, const NumberFormat& format);

// The lines, in the order above; with no seismic case (kh = 0) or no
// solution of Mononobe-Okabe, every seismic cell is NoFigure(). Empty when
// the check has no figures.
std::vector<StabilityLine> StabilityLines(const PracticeCheck& check, const NumberFormat& format);

// When the slope and kh leave the backfill unstable in an earthquake, that
// check's name and its notice (what to change), for the seismic column;
// both empty otherwise.
struct UnstableNotice {
  QString name, notice;
};
UnstableNotice SeismicUnstableNotice(const PracticeCheck& check);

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
