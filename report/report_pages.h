#pragma once

#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
struct CalculationReport;

// Lays the report out on A4 pages of `device` (a PDF writer or a printer):
// the text before the drawing on as many pages as it takes, then the wall
// with its results, then the rest of the text. Everything is vector: text
// as text with its fonts embedded, the drawing as lines and shapes.
// Returns false when the device cannot be painted on.
bool PaintReport(QPagedPaintDevice& device, const CalculationReport& report);

// Each table of `document` that opens with rows of header cells (<th>,
// bold) repeats those rows at the top of every page it runs on to; a table
// without them (the project fields) repeats nothing.
void RepeatHeaderRows(QTextDocument& document);

// Writes the report as a PDF at `path`, whole or not at all. Returns "" on
// success, else a Persian notice that names the file and the reason.
QString WriteReportPdf(const QString& path, const CalculationReport& report);

// Prints the report on `printer`, set to A4. Returns false on failure.
bool PrintReport(QPrinter& printer, const CalculationReport& report);
