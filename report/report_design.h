#pragma once

#include <QString>

struct CalculationReport;

// The report's section of the wall designed to current practice, after
// the check's, as rich text (right to left), when the design has designed
// dimensions: the grid and its ranges, the cost model with its prices, each
// dimension designed, typed or the method's with what governed it when it
// was found, and the quantities and cost of the designed wall (the wall
// checked) beside the method's wall's. Empty when no dimension is designed.
QString DesignSection(const CalculationReport& report);
