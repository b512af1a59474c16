#pragma once

#include <QString>

struct CalculationReport;

// The report's section of the check to current practice (ACI 318-19, IBC
// 2021), after the method's, as rich text (right to left): a heading with
// the check's verdict and how many checks fail; the data and dimensions
// used, each as the engineer set it or its default in words, with the
// value the check took and its unit; the coefficients of the thrusts; the
// stability figures with and without an earthquake side by side; every
// check with its clause, demand, capacity, ratio, verdict and, on a line
// under it, its formula with the wall's numbers and its note; the steel
// with its bars and spacing, the area they give and the development
// length; the wall drawn to scale (a marker of ReportObjects). A refusal's
// notice stands in place of every figure. The cells are the details
// window's own (practice_cells.h).
QString PracticeSection(const CalculationReport& report);
