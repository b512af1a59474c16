#pragma once

// Figures, symbols, units and formulas are written left to right inside the
// report's right-to-left Persian. Each is a run of its own, so that the
// Persian around it never reorders its pieces, and a formula that wraps
// reads left to right line after line.

#include <QString>

// A figure, a symbol or a unit (HTML): a left-to-right isolate (U+2066 ...
// U+2069), which its neighbours' direction does not enter.
QString LeftToRight(const QString& html);

// A formula (HTML) inside a Persian sentence: an isolate that breaks at no
// space, since a line that begins within a formula with no letter of its own
// ("6000)") is set right to left by the text layout.
QString InlineFormula(const QString& html);

// A formula (HTML) that fills a table's cell: a left-to-right paragraph of
// its own, whose lines wrap as in any left-to-right text.
QString FormulaBlock(const QString& html);
