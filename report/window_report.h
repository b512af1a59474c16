#pragma once

#include <QString>

class MainWindow;
class QWidget;
struct CalculationReport;

// The calculation report of the design in a main window, made afresh from
// its inputs with the user's decimal separator; the design file's name and
// the hash of the design as saving it writes it.
CalculationReport WindowReport(MainWindow& window);

// Ctrl+E: asks where to write the PDF (Qt's own dialog, in Persian) and
// writes it; a failure is told in a notice. Both stand over `over`.
void ExportWindowReport(MainWindow& window, QWidget& over);

// Writes the window's report to `path` without a dialog: "" when done, else
// the Persian notice of the failure.
QString ExportWindowReportTo(MainWindow& window, const QString& path);

// Ctrl+P: Qt's print dialog over `over`, then the report on the chosen printer.
void PrintWindowReport(MainWindow& window, QWidget& over);

// Hands both actions to the window (its shortcuts, and the buttons of any
// window that offers them).
void ConnectReportActions(MainWindow& window);
