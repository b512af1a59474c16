#include "ui/details_window/check_ratio_list.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "practice_check/practice_words.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/details_tables.h"
#include "ui/details_window/practice_cells.h"

namespace check_ratio_list {

namespace {

enum Column { kName, kBar, kColumns };

// The ratio a full bar stands for: 1 then lies at two thirds of the cell,
// and a check half again over its capacity is plainly red to its end.
constexpr double kFullBarRatio = 1.5;
constexpr int kBarWidth = 72;       // pixels: the bar's cell, the rest goes to the names
constexpr int kBarMargin = 3;       // pixels around the bar inside its cell
constexpr int kLimitMarkWidth = 2;  // pixels: the line at a ratio of 1

// Paints a check's bar: its length the ratio (cut at kFullBarRatio), from
// the cell's start (the right in the right-to-left window), in the
// verdict's colour, a mark where the ratio is 1 and the ratio's figure
// over it.
class RatioBarDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    QStyledItemDelegate::paint(painter, background, index);
    const double ratio = index.data(kRatioRole).toDouble();
    const auto verdict = static_cast<PracticeVerdict>(index.data(kVerdictRole).toInt());
    const QRect room = option.rect.adjusted(kBarMargin, kBarMargin, -kBarMargin, -kBarMargin);
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    painter->save();
    if (std::isfinite(ratio)) {
      const double part = std::clamp(ratio / kFullBarRatio, 0.0, 1.0);
      const int length = static_cast<int>(std::lround(part * room.width()));
      QRect bar = room;
      bar.setWidth(length);
      if (rightToLeft) bar.moveRight(room.right());
      QColor colour = practice_cells::VerdictColour(verdict);
      colour.setAlpha(160);
      painter->fillRect(bar, colour);
      const int one = static_cast<int>(std::lround(room.width() / kFullBarRatio));
      const int x = rightToLeft ? room.right() - one : room.left() + one;
      painter->fillRect(QRect(x, option.rect.top(), kLimitMarkWidth, option.rect.height()),
                        option.palette.color(QPalette::WindowText));
    }
    painter->setPen(option.palette.color(QPalette::Text));
    // The figure reads left to right at the bar's far side.
    painter->drawText(room, Qt::AlignVCenter | (rightToLeft ? Qt::AlignLeft : Qt::AlignRight),
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

}  // namespace

std::vector<std::size_t> ShownOrder(const PracticeCheck& check) {
  std::vector<std::size_t> order(check.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_partition(order.begin(), order.end(), [&](std::size_t i) {
    return check.rows[i].verdict == PracticeVerdict::Failed;
  });
  return order;
}

QTableWidget* Make(QWidget* parent) {
  const practice_cells::CheckHeadings headings = practice_cells::CheckColumnHeadings();
  QTableWidget* list = details_tables::Make(
      {headings.name, headings.ratio},
      QStringLiteral("کنترل‌ها و نسبت خواسته به ظرفیت"), parent);
  list->setObjectName(QStringLiteral("practiceRatios"));
  list->setItemDelegateForColumn(kBar, new RatioBarDelegate(list));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // As tall as its rows: the page scrolls, not the list.
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView* header = list->horizontalHeader();
  header->setSectionResizeMode(kName, QHeaderView::Stretch);
  header->setSectionResizeMode(kBar, QHeaderView::Fixed);
  list->setColumnWidth(kBar, kBarWidth);
  list->setWordWrap(true);
  return list;
}

void Fill(QTableWidget& list, const PracticeCheck& check, const NumberFormat& format) {
  const std::vector<std::size_t> order = ShownOrder(check);
  list.clearContents();
  list.setRowCount(static_cast<int>(order.size()));
  for (std::size_t r = 0; r < order.size(); ++r) {
    const PracticeCheckRow& row = check.rows[order[r]];
    const practice_cells::CheckCells cells = practice_cells::CellsOf(row, format);
    const int line = static_cast<int>(r);
    QTableWidgetItem* name = details_tables::Item(cells.name);
    name->setToolTip(cells.clause);
    name->setForeground(practice_cells::VerdictColour(row.verdict));
    list.setItem(line, kName, name);
    QTableWidgetItem* bar = details_tables::Item(cells.ratio);
    bar->setData(kRatioRole, row.ratio);
    bar->setData(kVerdictRole, static_cast<int>(row.verdict));
    // What the bar shows, for a screen reader: the ratio and the verdict.
    bar->setData(Qt::AccessibleTextRole, cells.ratio.isEmpty()
                                             ? cells.verdict
                                             : cells.ratio + QStringLiteral("، ") + cells.verdict);
    bar->setToolTip(cells.verdict);
    list.setItem(line, kBar, bar);
  }
  list.resizeRowsToContents();
  int height = list.horizontalHeader()->height() + 2 * list.frameWidth();
  for (int r = 0; r < list.rowCount(); ++r) height += list.rowHeight(r);
  list.setFixedHeight(height);
}

}  // namespace check_ratio_list
