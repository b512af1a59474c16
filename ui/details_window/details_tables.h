#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "design/design_record.h"
#include "design/number_text.h"

class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The tables of the details window. Each is a QTableWidget, so a screen
// reader walks it cell by cell with its column headers; nothing in them
// can be edited. Columns of figures and formulas read left to right inside
// the right-to-left window.
namespace details_tables {

QTableWidget* Make(const QStringList& headers, const QString& accessibleName, QWidget* parent);

// A cell that can be selected (and so read by a screen reader) but not edited.
QTableWidgetItem* Item(const QString& text, Qt::Alignment align = Qt::AlignVCenter);
inline constexpr Qt::Alignment kFigureAlign = Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter;

// Figures, symbols and formulas are left-to-right text: in the window's
// right-to-left direction a leading "|" or "-" would go to the wrong end.
void LeftToRightColumns(QTableWidget& table, std::initializer_list<int> columns);

// One row per check in the run's order: name, formula with the run's
// numbers, value, limit, verdict; the check that ended the run stands out.
QTableWidget* MakeChecks(QWidget* parent);
void FillChecks(QTableWidget& table, const DesignRecord& record, const NumberFormat& format);

// The five sections, one column each, with Mu, d, vu, vc, rho, rhoMin,
// rhoMax and As down the rows.
QTableWidget* MakeSections(QWidget* parent);
void FillSections(QTableWidget& table, const DesignRecord& record, const NumberFormat& format);

// Concrete per metre of wall: stem, footing and both.
QTableWidget* MakeVolumes(QWidget* parent);
void FillVolumes(QTableWidget& table, const DesignRecord& record, const NumberFormat& format);

// Every named quantity of the run: symbol, meaning, value, unit.
QTableWidget* MakeQuantities(QWidget* parent);
void FillQuantities(QTableWidget& table, const DesignRecord& record, const NumberFormat& format);

// The colours of the verdicts.
QColor VerdictColour(Verdict verdict);

}  // namespace details_tables
