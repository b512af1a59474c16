#include "ui/details_window/cell_text_delegate.h"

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

// Layouts kept: the cells of the largest table several times over.
constexpr int kKeptLayouts = 2000;

}  // namespace

CellTextDelegate::CellTextDelegate(Qt::LayoutDirection direction, QObject* parent)
    : QStyledItemDelegate(parent), direction_(direction) {}

const QStaticText& CellTextDelegate::Layout(const QStyleOptionViewItem& option, int width) const {
  width = std::max(1, width);
  Qt::Alignment horizontal = option.displayAlignment & Qt::AlignHorizontal_Mask;
  if (!(horizontal & ~Qt::AlignAbsolute)) {
    horizontal = direction_ == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  } else {
    horizontal = QStyle::visualAlignment(direction_, horizontal) & Qt::AlignHorizontal_Mask;
  }
  // A font's key is its whole description written out: made again only
  // when the font differs from the cell before (most share the table's).
  if (!(option.font == keyedFont_) || fontKey_.isEmpty()) {
    keyedFont_ = option.font;
    fontKey_ = option.font.key();
  }
  const QString key = fontKey_ + QChar(0x1F) + QString::number(width) + QChar(0x1F) +
                      QString::number(int(horizontal)) + QChar(0x1F) + option.text;
  const auto found = laid_.constFind(key);
  if (found != laid_.constEnd()) return *found;
  if (laid_.size() > kKeptLayouts) laid_.clear();
  QTextOption textOption(horizontal | Qt::AlignAbsolute);
  textOption.setTextDirection(direction_);
  textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QStaticText text(option.text);
  text.setTextFormat(Qt::PlainText);
  text.setTextOption(textOption);
  text.setTextWidth(width);
  text.prepare(QTransform(), option.font);
  return *laid_.insert(key, text);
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
  const QSizeF size = Layout(cell, width).size();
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
  const QStaticText& text = Layout(cell, area.width());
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
