#pragma once

#include <QString>

class Boxes;

// The window's design as plain text for a mail or a spreadsheet: one line
// for each input and each result, its label, a tab, and its value as the
// box shows it (blanks collapsed). Every input has its line; a result box
// that is empty has none.
QString DesignSummary(const Boxes& boxes);
