#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws the cells of a table of figures: its text, wrapped to the cell's
// width in a given direction (a formula or a figure reads left to right in
// the right-to-left window), on the item's background, with the selection
// and the focus as the style draws them. Each cell's text is laid out once
// and kept until its text, font or width changes, so a repaint after a
// design run or after the window is shown again costs no shaping of
// Persian text; a table of the details window shows the same cells many
// times over.
class CellTextDelegate : public QStyledItemDelegate {
 public:
  CellTextDelegate(Qt::LayoutDirection direction, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  struct Laid {
    QString text;
    QFont font;
    int width = -1;
    QStaticText staticText;
  };
  const QStaticText& Layout(const QStyleOptionViewItem& option, const QModelIndex& index,
                            int width) const;

  Qt::LayoutDirection direction_;
  mutable QHash<quint64, Laid> laid_;  // by row and column
};
