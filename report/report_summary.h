#pragma once

#include <QString>

struct CalculationReport;

// The report's summary, on its first page under the project fields: the
// method's verdict and the check to current practice's side by side; each
// check of current practice with its clause, its ratio (demand/capacity)
// and its verdict, the governing one (the largest ratio) marked; the
// concrete and the steel, kg/cm2 with MPa beside.
QString SummarySection(const CalculationReport& report);
