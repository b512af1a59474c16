#include "ui/details_window/practice_tables.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/design_record.h"
#include "practice_check/practice_words.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/cell_text_delegate.h"
#include "ui/details_window/details_tables.h"
#include "ui/details_window/practice_cells.h"

namespace practice_tables {

namespace {

using details_tables::Item;
using details_tables::kFigureAlign;

// Pixels above and below a header's titles.
constexpr int kHeaderPadding = 8;
// The stability table's column of names: "FS واژگونی", "qmax" over "kg/cm2".
constexpr int kQuantityWidth = 76;

// Every row fitted to its text, and the table as tall as its rows: the page
// scrolls as a whole, not each table in it.
void FitHeightToRows(QTableWidget& table) {
  table.resizeRowsToContents();
  int height = table.horizontalHeader()->height() + 2 * table.frameWidth();
  for (int r = 0; r < table.rowCount(); ++r) height += table.rowHeight(r);
  if (table.height() != height) table.setFixedHeight(height);
}

// The header as tall as its most wrapped title at the columns' widths, and
// at least two lines, as tall as the other table's beside it: a title such
// as "طول مهاری ld cm" takes three lines in its narrow column.
void FitHeaderToTitles(QTableWidget& table) {
  QHeaderView* header = table.horizontalHeader();
  const QFontMetrics metrics = header->fontMetrics();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  int titles = 2 * metrics.height();
  for (int c = 0; c < table.columnCount(); ++c) {
    const QTableWidgetItem* title = table.horizontalHeaderItem(c);
    if (!title) continue;
    const QRect room(0, 0, std::max(1, table.columnWidth(c) - 2 * margin), QWIDGETSIZE_MAX);
    titles = std::max(
        titles,
        metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, title->text()).height());
  }
  header->setFixedHeight(titles + kHeaderPadding);
}

// Gives the columns the table's width as it changes (the fixed ones keep
// theirs, those of width 0 share the rest), then fits the rows and the
// table's height to the text at those widths.
class WholeTableFitter : public QObject {
 public:
  WholeTableFitter(QTableWidget& table, std::vector<int> widths)
      : QObject(&table), table_(table), widths_(std::move(widths)) {
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Only a new width moves the text; a new height is this fitter's own.
    if (event->type() == QEvent::Resize && table_.viewport()->width() != fittedWidth_) {
      fittedWidth_ = table_.viewport()->width();
      Fit();
    }
    return false;
  }

 private:
  // Below this a formula or a note is more lines than words.
  static constexpr int kLeastStretch = 90;

  void Fit() {
    int left = fittedWidth_;
    int stretching = 0;
    for (const int width : widths_) {
      left -= width;
      if (width == 0) ++stretching;
    }
    const int share = std::max(kLeastStretch, left / std::max(1, stretching));
    for (std::size_t c = 0; c < widths_.size(); ++c)
      table_.setColumnWidth(static_cast<int>(c), widths_[c] > 0 ? widths_[c] : share);
    FitHeaderToTitles(table_);
    FitHeightToRows(table_);
  }

  QTableWidget& table_;
  std::vector<int> widths_;  // a width, or 0 for a column that stretches
  int fittedWidth_ = -1;
};

QTableWidget* MakeWhole(const QStringList& headers, const QString& name, QWidget* parent) {
  QTableWidget* table = details_tables::Make(headers, name, parent);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView* header = table->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment::fromInt(Qt::TextWordWrap));
  header->setFixedHeight(2 * header->fontMetrics().height() + kHeaderPadding);
  return table;
}

enum StabilityColumn { kQuantity, kStatic, kSeismic, kStabilityColumns };
enum CheckColumn { kName, kDemand, kCapacity, kRatio, kVerdict, kCheckColumns };
enum SteelColumn { kSteel, kRequired, kMinimum, kBars, kProvided, kDevelopment, kSteelColumns };

// A line under a check or a steel that spans the table: its formula (left
// to right, by `leftToRight`) or its note.
void AddSpanningLine(QTableWidget& table, int columns, const QString& text,
                     QAbstractItemDelegate* leftToRight) {
  const int row = table.rowCount();
  table.setRowCount(row + 1);
  table.setItem(row, 0, Item(text, leftToRight ? kFigureAlign : Qt::AlignVCenter));
  table.setSpan(row, 0, 1, columns);
  if (leftToRight) table.setItemDelegateForRow(row, leftToRight);
}

// Empties the table, its spans and its rows' delegates.
void Empty(QTableWidget& table) {
  for (int r = 0; r < table.rowCount(); ++r) table.setItemDelegateForRow(r, nullptr);
  table.clearSpans();
  table.clearContents();
  table.setRowCount(0);
}

QAbstractItemDelegate* LeftToRightDelegate(QTableWidget& table) {
  return table.findChild<QAbstractItemDelegate*>(QStringLiteral("leftToRightLines"));
}

}  // namespace

QTableWidget* MakeStability(QWidget* parent) {
  const practice_cells::StabilityHeadings h = practice_cells::StabilityColumnHeadings();
  QTableWidget* table = MakeWhole({h.quantity, h.staticCase, h.seismicCase},
                                  QStringLiteral("پایداری بدون زلزله و در زلزله"), parent);
  details_tables::LeftToRightColumns(*table, {kStatic, kSeismic});
  // The quantities' names are short ("FS واژگونی", "qmax" over its unit);
  // the two cases share the rest, so that "0.0967 <= 0.42 = B/6" keeps to a
  // line in a 380 px window.
  new WholeTableFitter(*table, {kQuantityWidth, 0, 0});
  return table;
}

void FillStability(QTableWidget& table, const PracticeCheck& check, const NumberFormat& format) {
  table.setUpdatesEnabled(false);
  Empty(table);
  const auto cell = [](const practice_cells::CaseCell& c) {
    QTableWidgetItem* item =
        Item(c.verdictWords.isEmpty() ? c.figure : c.figure + '\n' + c.verdictWords, kFigureAlign);
    if (!c.verdictWords.isEmpty()) item->setForeground(practice_cells::VerdictColour(c.verdict));
    return item;
  };
  for (const practice_cells::StabilityLine& line : practice_cells::StabilityLines(check, format)) {
    const int r = table.rowCount();
    table.setRowCount(r + 1);
    table.setItem(r, kQuantity, Item(line.quantity));
    table.setItem(r, kStatic, cell(line.staticCase));
    table.setItem(r, kSeismic, cell(line.seismicCase));
  }
  const practice_cells::UnstableNotice unstable = practice_cells::SeismicUnstableNotice(check);
  if (!unstable.notice.isEmpty()) {
    // Persian across both cases: the row takes the table's right-to-left
    // delegate over the columns' left-to-right one.
    const int r = table.rowCount();
    table.setRowCount(r + 1);
    table.setItem(r, kQuantity, Item(unstable.name));
    QTableWidgetItem* notice = Item(unstable.notice);
    notice->setForeground(practice_cells::VerdictColour(PracticeVerdict::Failed));
    table.setItem(r, kStatic, notice);
    table.setSpan(r, kStatic, 1, kStabilityColumns - kStatic);
    table.setItemDelegateForRow(r, table.itemDelegate());
  }
  FitHeightToRows(table);
  table.setUpdatesEnabled(true);
}

QTableWidget* MakeChecks(QWidget* parent) {
  const practice_cells::CheckHeadings h = practice_cells::CheckColumnHeadings();
  QTableWidget* table = MakeWhole(
      {h.name + QStringLiteral(" و ") + h.clause, h.demand, h.capacity, h.ratio, h.verdict},
      QStringLiteral("کنترل‌های ضوابط روز"), parent);
  details_tables::LeftToRightColumns(*table, {kDemand, kCapacity, kRatio});
  // The formulas read left to right, on lines of their own under their check.
  auto* lines = new CellTextDelegate(Qt::LeftToRight, table);
  lines->setObjectName(QStringLiteral("leftToRightLines"));
  new WholeTableFitter(*table, {0, 76, 76, 44, 70});
  return table;
}

void FillChecks(QTableWidget& table, const PracticeCheck& check, const NumberFormat& format) {
  table.setUpdatesEnabled(false);
  Empty(table);
  QAbstractItemDelegate* leftToRight = LeftToRightDelegate(table);
  for (const PracticeCheckRow& row : check.rows) {
    const int r = table.rowCount();
    table.setRowCount(r + 1);
    const practice_cells::CheckCells text = practice_cells::CellsOf(row, format);
    std::array<QTableWidgetItem*, kCheckColumns> cells = {
        Item(text.name + '\n' + text.clause),
        Item(text.demand, kFigureAlign),
        Item(text.capacity, kFigureAlign),
        Item(text.ratio, kFigureAlign),
        Item(text.verdict),
    };
    cells[kVerdict]->setForeground(practice_cells::VerdictColour(row.verdict));
    for (int c = 0; c < kCheckColumns; ++c) table.setItem(r, c, cells[static_cast<std::size_t>(c)]);
    if (!text.formula.isEmpty()) AddSpanningLine(table, kCheckColumns, text.formula, leftToRight);
    if (!text.note.isEmpty()) AddSpanningLine(table, kCheckColumns, text.note, nullptr);
  }
  FitHeightToRows(table);
  table.setUpdatesEnabled(true);
}

QTableWidget* MakeSteel(QWidget* parent) {
  const practice_cells::SteelHeadings h = practice_cells::SteelColumnHeadings();
  QTableWidget* table =
      MakeWhole({h.steel, h.required, h.minimum, h.bars, h.provided, h.development},
                QStringLiteral("فولادهای ضوابط روز"), parent);
  details_tables::LeftToRightColumns(*table, {kRequired, kMinimum, kBars, kProvided, kDevelopment});
  new WholeTableFitter(*table, {0, 56, 56, 70, 56, 56});
  return table;
}

void FillSteel(QTableWidget& table, const PracticeCheck& check, const NumberFormat& format) {
  table.setUpdatesEnabled(false);
  Empty(table);
  for (const SteelRow& steel : check.steel) {
    const int r = table.rowCount();
    table.setRowCount(r + 1);
    const practice_cells::SteelCells text = practice_cells::CellsOf(steel, format);
    std::array<QTableWidgetItem*, kSteelColumns> cells = {
        Item(text.name),
        Item(text.required, kFigureAlign),
        Item(text.minimum, kFigureAlign),
        Item(text.bars, kFigureAlign),
        Item(text.provided, kFigureAlign),
        Item(text.development, kFigureAlign),
    };
    for (int c = 0; c < kSteelColumns; ++c) table.setItem(r, c, cells[static_cast<std::size_t>(c)]);
    if (!text.note.isEmpty()) AddSpanningLine(table, kSteelColumns, text.note, nullptr);
  }
  FitHeightToRows(table);
  table.setUpdatesEnabled(true);
}

}  // namespace practice_tables
