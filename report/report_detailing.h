#pragma once

#include <QString>

struct CalculationReport;

// The report's section of the reinforcement detailed to ACI 318-19, after
// the check's, as rich text (right to left): the bar schedule (each mark
// with its diameter, shape and legs, cut length, count, total length and
// mass; the masses by diameter and the total), the concrete, the formwork
// and the steel per cubic metre over the wall's length, and the section
// with every bar (a marker of ReportObjects). A wall that is not detailed
// has the notice of why in place of the figures.
QString DetailingSection(const CalculationReport& report);
