#include "ui/details_window/details_tables.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/core_text.h"
#include "ui/details_window/cell_text_delegate.h"

namespace details_tables {

namespace {

// A figure, "—" where the run did not reach it.
QString Figure(double value, const NumberFormat& format) {
  return QString::fromStdString(FigureText(value, format));
}

void Fit(QTableWidget& table) { table.resizeRowsToContents(); }

// Fits the rows out of view to their text a few at a time, in the idle
// turns of the event loop after the table has first painted: the window is
// on the screen before them, and stays answering while they are laid out.
class LaterRowFitter : public QObject {
 public:
  LaterRowFitter(QTableWidget& table, int from) : QObject(&table), table_(table), next_(from) {
    setObjectName(kName);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &LaterRowFitter::Step);
    table.viewport()->installEventFilter(this);
  }

  static constexpr const char* kName = "laterRowFitter";

  // The rows were fitted again down to `from`: the rest wait for the next
  // paint.
  void Restart(int from) {
    next_ = from;
    timer_.stop();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !timer_.isActive()) timer_.start();
    return false;
  }

 private:
  // A handful of rows: each shapes a few cells of Persian text.
  static constexpr int kRowsPerStep = 6;

  void Step() {
    const int end = std::min(table_.rowCount(), next_ + kRowsPerStep);
    for (; next_ < end; ++next_) table_.resizeRowToContents(next_);
    if (next_ >= table_.rowCount()) {
      timer_.stop();
      // Done: a later fitting of the table makes a fitter of its own.
      setObjectName(QString());
      deleteLater();
    }
  }

  QTableWidget& table_;
  int next_;
  QTimer timer_;
};

// Fits the rows to their text: those in view (and any down to `through`)
// at once, the rest later. Laying out a cell shapes its text, and a window
// that opens need not wait for the rows it does not show.
void FitRowsInView(QTableWidget& table, int through = -1) {
  const int height = table.viewport()->height();
  int row = 0;
  for (int used = 0; row < table.rowCount() && (used < height || row <= through); ++row) {
    table.resizeRowToContents(row);
    used += table.rowHeight(row);
  }
  if (row == table.rowCount()) return;
  // One fitter a table, kept rather than replaced: this runs from within
  // Qt's walks over the table's children (a resize while it is shown).
  auto* later = table.findChild<LaterRowFitter*>(LaterRowFitter::kName, Qt::FindDirectChildrenOnly);
  if (later) {
    later->Restart(row);
  } else {
    new LaterRowFitter(table, row);
  }
}

// Gives the columns the table's width as it changes, at once rather than at
// the next turn of the event loop as a stretching header would, so that the
// rows are fitted to their text once, at the widths they are drawn at. The
// fixed columns keep their widths; the stretching ones share what is left.
class ColumnFitter : public QObject {
 public:
  ColumnFitter(QTableWidget& table, std::vector<int> fixedWidths)
      : QObject(&table), table_(table), fixed_(std::move(fixedWidths)) {
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) FitColumns();
    return false;
  }

 private:
  void FitColumns() {
    int left = table_.viewport()->width();
    int stretching = 0;
    for (const int width : fixed_) {
      if (width > 0) {
        left -= width;
      } else {
        ++stretching;
      }
    }
    if (stretching == 0) return;
    const int share = std::max(40, left / stretching);
    for (std::size_t c = 0; c < fixed_.size(); ++c) {
      table_.setColumnWidth(static_cast<int>(c), fixed_[c] > 0 ? fixed_[c] : share);
    }
    if (table_.rowCount() > 0) FitRowsInView(table_);
  }

  QTableWidget& table_;
  std::vector<int> fixed_;  // a width, or 0 for a column that stretches
};

}  // namespace

QTableWidgetItem* Item(const QString& text, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(align);
  return item;
}

void LeftToRightColumns(QTableWidget& table, std::initializer_list<int> columns) {
  auto* delegate = new CellTextDelegate(Qt::LeftToRight, &table);
  for (const int column : columns) table.setItemDelegateForColumn(column, delegate);
}

namespace {

const QColor kPassed(0x00, 0x80, 0x00);
const QColor kFailed(0xC8, 0x00, 0x00);
const QColor kNotReachedColour(0x80, 0x80, 0x80);
const QColor kDecidedBack(0xFF, 0xEB, 0xB0);

}  // namespace

QColor VerdictColour(Verdict verdict) {
  switch (verdict) {
    case Verdict::Passed:
      return kPassed;
    case Verdict::Failed:
      return kFailed;
    case Verdict::NotReached:
      break;
  }
  return kNotReachedColour;
}

QTableWidget* Make(const QStringList& headers, const QString& accessibleName, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setHorizontalHeaderLabels(headers);
  table->setAccessibleName(accessibleName);
  table->setItemDelegate(new CellTextDelegate(Qt::RightToLeft, table));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setWordWrap(true);
  table->setTextElideMode(Qt::ElideNone);
  table->setAlternatingRowColors(false);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setHighlightSections(false);
  table->horizontalHeader()->setMinimumSectionSize(36);
  // The headers fit their columns; eliding would only measure them again.
  table->horizontalHeader()->setTextElideMode(Qt::ElideNone);
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  return table;
}

// ---- Checks -----------------------------------------------------------------

namespace {
enum CheckColumn { kName, kFormula, kValue, kLimit, kVerdict };
}

QTableWidget* MakeChecks(QWidget* parent) {
  QTableWidget* table =
      Make({QStringLiteral("کنترل"), QStringLiteral("رابطه با اعداد این طرح"),
            QStringLiteral("مقدار"), QStringLiteral("حد"), QStringLiteral("نتیجه")},
           QStringLiteral("کنترل‌های طرح"), parent);
  LeftToRightColumns(*table, {kFormula, kValue, kLimit});
  new ColumnFitter(*table, {118, 0, 54, 54, 76});
  // Always there, so the formulas keep one width whatever the rows.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return table;
}

void FillChecks(QTableWidget& table, const DesignRecord& record, const NumberFormat& format) {
  const std::vector<CheckRow> rows = CheckRows(record);
  table.setUpdatesEnabled(false);
  table.clearContents();
  table.setRowCount(static_cast<int>(rows.size()));
  int decided = -1;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const CheckRow& row = rows[static_cast<std::size_t>(r)];
    const bool reached = row.verdict != Verdict::NotReached;
    std::array<QTableWidgetItem*, 5> cells = {
        Item(CoreText(CheckName(row.id))),
        Item(QString::fromStdString(CheckFormula(record, row, format)), kFigureAlign),
        Item(reached ? Figure(row.value, format) : QString(), kFigureAlign),
        // An input has no limit beside its range.
        Item(reached && std::isfinite(row.limit) ? Figure(row.limit, format) : QString(),
             kFigureAlign),
        Item(CoreText(VerdictWords(row))),
    };
    cells[kVerdict]->setForeground(VerdictColour(row.verdict));
    if (!reached) {
      for (QTableWidgetItem* cell : cells) cell->setForeground(kNotReachedColour);
    }
    if (row.decidedRun) {
      decided = r;
      for (QTableWidgetItem* cell : cells) {
        QFont font = table.font();
        font.setBold(true);
        cell->setFont(font);
        cell->setBackground(kDecidedBack);
      }
    }
    for (int c = 0; c < 5; ++c) table.setItem(r, c, cells[static_cast<std::size_t>(c)]);
  }
  FitRowsInView(table, decided);
  table.setUpdatesEnabled(true);
  if (decided >= 0)
    table.scrollToItem(table.item(decided, kName), QAbstractItemView::PositionAtCenter);
}

// ---- Sections ---------------------------------------------------------------

QTableWidget* MakeSections(QWidget* parent) {
  QStringList headers = {QStringLiteral("کمیت")};
  for (int s = 0; s < kSectionCount; ++s)
    headers << CoreText(SectionName(static_cast<SectionId>(s)));
  QTableWidget* table = Make(headers, QStringLiteral("مقطع‌های طرح"), parent);
  LeftToRightColumns(*table, {0, 1, 2, 3, 4, 5});
  new ColumnFitter(*table, {96, 0, 0, 0, 0, 0});
  // The sections' names take two lines in columns this narrow.
  QHeaderView* header = table->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment::fromInt(Qt::TextWordWrap));
  header->setFixedHeight(2 * header->fontMetrics().height() + 8);
  const std::vector<SectionColumn>& quantities = SectionColumns();
  table->setRowCount(static_cast<int>(quantities.size()));
  for (int r = 0; r < table->rowCount(); ++r) {
    const SectionColumn& quantity = quantities[static_cast<std::size_t>(r)];
    table->setItem(r, 0, Item(CoreText(SectionColumnHeading(quantity)), kFigureAlign));
  }
  return table;
}

void FillSections(QTableWidget& table, const DesignRecord& record, const NumberFormat& format) {
  const std::vector<SectionColumn>& quantities = SectionColumns();
  for (int r = 0; r < table.rowCount(); ++r) {
    for (int s = 0; s < kSectionCount; ++s) {
      const SectionFigures& section = record.sections[static_cast<std::size_t>(s)];
      const double value = SectionColumnValue(quantities[static_cast<std::size_t>(r)], section);
      table.setItem(r, s + 1, Item(Figure(value, format), kFigureAlign));
    }
  }
  Fit(table);
}

// ---- Quantities -------------------------------------------------------------

QTableWidget* MakeVolumes(QWidget* parent) {
  QTableWidget* table =
      Make({QStringLiteral("بتن"), QStringLiteral("حجم در هر متر دیوار"), QStringLiteral("یکا")},
           QStringLiteral("حجم بتن در هر متر دیوار"), parent);
  LeftToRightColumns(*table, {1, 2});
  new ColumnFitter(*table, {0, 0, 0});
  const QString names[] = {QStringLiteral("دیوار"), QStringLiteral("پایه"), QStringLiteral("همه")};
  table->setRowCount(3);
  for (int r = 0; r < 3; ++r) {
    table->setItem(r, 0, Item(names[r]));
    table->setItem(r, 2, Item(QStringLiteral("m3/m"), kFigureAlign));
  }
  return table;
}

void FillVolumes(QTableWidget& table, const DesignRecord& record, const NumberFormat& format) {
  const ConcreteVolumes volumes = ConcreteVolumesOf(record);
  const double values[] = {volumes.stem, volumes.footing, volumes.stem + volumes.footing};
  for (int r = 0; r < 3; ++r) table.setItem(r, 1, Item(Figure(values[r], format), kFigureAlign));
  Fit(table);
  // Three rows need no scrolling.
  int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
  for (int r = 0; r < table.rowCount(); ++r) height += table.rowHeight(r);
  table.setFixedHeight(height);
}

QTableWidget* MakeQuantities(QWidget* parent) {
  QTableWidget* table = Make({QStringLiteral("نماد"), QStringLiteral("معنا"),
                              QStringLiteral("مقدار"), QStringLiteral("یکا")},
                             QStringLiteral("مقادیر محاسبه"), parent);
  LeftToRightColumns(*table, {0, 2, 3});
  new ColumnFitter(*table, {110, 0, 70, 62});
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return table;
}

void FillQuantities(QTableWidget& table, const DesignRecord& record, const NumberFormat& format) {
  const std::vector<NamedQuantity> quantities = Quantities(record);
  table.setUpdatesEnabled(false);
  table.clearContents();
  table.setRowCount(static_cast<int>(quantities.size()));
  for (int r = 0; r < table.rowCount(); ++r) {
    const NamedQuantity& q = quantities[static_cast<std::size_t>(r)];
    table.setItem(r, 0, Item(CoreText(q.symbol), kFigureAlign));
    table.setItem(r, 1, Item(CoreText(q.meaning)));
    table.setItem(r, 2, Item(Figure(q.value, format), kFigureAlign));
    table.setItem(r, 3, Item(CoreText(q.unit), kFigureAlign));
  }
  FitRowsInView(table);
  table.setUpdatesEnabled(true);
}

}  // namespace details_tables
