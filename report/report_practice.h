#pragma once

#include <QString>

struct CalculationReport;

// The report's section of the check to current practice, after the
// method's, as rich text: its verdict, the wall as checked, every check
// with its clause, formula, demand, capacity and ratio, the steel with its
// bars, and the wall drawn to scale (a marker of ReportObjects); a refusal's
// notice in their place.
QString PracticeSection(const CalculationReport& report);
