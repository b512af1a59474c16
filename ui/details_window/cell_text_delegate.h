#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws the cells of a table of figures: its text, wrapped to the cell's
// width in a given direction (a formula or a figure reads left to right in
// the right-to-left window), on the item's background, with the selection
// and the focus as the style draws them. A text is laid out once for each
// font and width and kept, so a repaint after a design run or after the
// window is shown again costs no shaping of Persian text, and the cells that
// say the same ("برقرار") share one layout.
class CellTextDelegate : public QStyledItemDelegate {
 public:
  CellTextDelegate(Qt::LayoutDirection direction, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const QStaticText& Layout(const QStyleOptionViewItem& option, int width) const;

  Qt::LayoutDirection direction_;
  // By text, font, alignment and width; emptied when it grows past a few
  // tables' worth, as texts of earlier runs pile up.
  mutable QHash<QString, QStaticText> laid_;
  mutable QFont keyedFont_;
  mutable QString fontKey_;
};
