#include "ui/cell_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QTextOption>
#include <algorithm>

namespace {

// The text's margin inside its cell, as the style keeps it.
constexpr int kSide = 4;
constexpr int kTopBottom = 2;

}  // namespace

CellTextDelegate::CellTextDelegate(Qt::LayoutDirection direction, QObject* parent)
    : QStyledItemDelegate(parent), direction_(direction) {}

const QStaticText& CellTextDelegate::Layout(const QStyleOptionViewItem& option,
                                            const QModelIndex& index, int width) const {
  const quint64 key =
      (static_cast<quint64>(index.row()) << 16) | static_cast<quint64>(index.column());
  Laid& laid = laid_[key];
  width = std::max(1, width);
  if (laid.width == width && laid.text == option.text && laid.font == option.font) {
    return laid.staticText;
  }
  laid.text = option.text;
  laid.font = option.font;
  laid.width = width;
  Qt::Alignment horizontal = option.displayAlignment & Qt::AlignHorizontal_Mask;
  if (!(horizontal & ~Qt::AlignAbsolute)) {
    horizontal = direction_ == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  } else {
    horizontal = QStyle::visualAlignment(direction_, horizontal) & Qt::AlignHorizontal_Mask;
  }
  QTextOption textOption(horizontal | Qt::AlignAbsolute);
  textOption.setTextDirection(direction_);
  textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  laid.staticText = QStaticText(option.text);
  laid.staticText.setTextFormat(Qt::PlainText);
  laid.staticText.setTextOption(textOption);
  laid.staticText.setTextWidth(width);
  laid.staticText.prepare(QTransform(), option.font);
  return laid.staticText;
}

QSize CellTextDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  // Row heights are asked for with the column's width in the rect; the
  // cell is drawn a grid line narrower, and laid out once for both.
  const auto* table = qobject_cast<const QTableView*>(cell.widget);
  const int grid = table && table->showGrid() ? 1 : 0;
  const int width = cell.rect.width() > 0 ? cell.rect.width() - grid - 2 * kSide : 200;
  const QSizeF size = Layout(cell, index, width).size();
  return QSize(static_cast<int>(size.width()) + 2 * kSide + 1,
               static_cast<int>(size.height()) + 2 * kTopBottom + 1);
}

void CellTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  const QWidget* widget = cell.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The background, the selection and the hover as the style draws them.
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);

  const QRect area = cell.rect.adjusted(kSide, kTopBottom, -kSide, -kTopBottom);
  const QStaticText& text = Layout(cell, index, area.width());
  const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                           : QPalette::Inactive;
  painter->save();
  painter->setClipRect(cell.rect);
  painter->setFont(cell.font);
  painter->setPen(cell.palette.color(
      group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  const int top = area.top() + (area.height() - static_cast<int>(text.size().height())) / 2;
  painter->drawStaticText(area.left(), top, text);
  painter->restore();

  if (cell.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(cell);
    focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    focus.backgroundColor = cell.palette.color(
        group, (cell.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
}
