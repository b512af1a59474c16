#pragma once

#include <QString>

struct CalculationReport;

// The report's text as rich text (Qt's HTML subset), right to left, in two
// parts around the drawing of the wall: before it the header, the inputs,
// the checks, the sections, the steel and the shear key; after it the bar
// calculator, the smallest size factor that passes and the unit warnings.
QString ReportTextBeforeDrawing(const CalculationReport& report);
QString ReportTextAfterDrawing(const CalculationReport& report);

// The title over the drawing.
QString DrawingTitle();
