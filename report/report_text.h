#pragma once

#include <QString>

struct CalculationReport;

// The report's text as rich text (Qt's HTML subset), right to left: the
// title, the project and the design file; the inputs; the wall drawn (a
// marker of ReportObjects); the method; the loads derived, the weights and
// their moments; the checks; the sections, the footing and the steel; the
// quantities; the bar calculator; the smallest size factor that passes;
// the sensitivity (markers of its charts); the unit warnings; the sign-off.
QString ReportHtml(const CalculationReport& report);

// The line at the head of every page: project, wall, revision, the design
// file and the first 12 hex digits of its SHA-256.
QString PageHeaderText(const CalculationReport& report);

// The foot of page `page` (from 1) of `pages`: "صفحه 2 از 5".
QString PageFooterText(int page, int pages);
