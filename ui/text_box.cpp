#include "ui/text_box.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// The line a result of an earlier design gets in its tooltip, under the
// text itself.
const char kEarlierDesign[] = "اين مقدار از طراحي قبلي است";

// How much of its own colour a dimmed text keeps; the rest is its
// background's.
constexpr double kDimmedShare = 0.45;

// Sizes are tried in quarter points, the steps of the layout's own sizes.
constexpr double kPointStep = 0.25;

QColor Mix(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                          static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                          static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

}  // namespace

TextBox::TextBox(Use use, QWidget* parent) : QLineEdit(parent), use_(use) {
  if (use_ == Use::Result) {
    connect(this, &QLineEdit::textChanged, this, [this] { Refit(); });
    // What the user types is no longer the earlier design's.
    connect(this, &QLineEdit::textEdited, this, [this] { SetEarlier(false); });
  }
}

void TextBox::SetLayoutFont(const QFont& font) {
  layoutFont_ = font;
  setFont(font);
  Refit();
}

void TextBox::SetOwnToolTip(const QString& tip) {
  ownTip_ = tip;
  UpdateLook();
}

void TextBox::SetEarlier(bool earlier) {
  if (earlier_ == earlier) return;
  earlier_ = earlier;
  if (earlier_) {
    // Dimmed: the text part of the way to its background, as disabled
    // text is drawn, so it still reads but no longer looks current.
    ownPalette_ = palette();
    QPalette dimmed = ownPalette_;
    dimmed.setColor(QPalette::Text, Mix(ownPalette_.color(QPalette::Text),
                                        ownPalette_.color(QPalette::Base), kDimmedShare));
    setPalette(dimmed);
  } else {
    setPalette(ownPalette_);
  }
  UpdateLook();
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // QLineEdit keeps a selection it finds; the whole text is what a user
  // who tabs in means to replace.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    selectAll();
  }
}

void TextBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange && !restyling_) {
    layoutFont_ = font();
    Refit();
  }
}

void TextBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  Refit();
}

int TextBox::AvailableWidth() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  // QLineEdit keeps two pixels clear on each side of the text, and the
  // caret needs one.
  return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

void TextBox::Refit() {
  if (use_ != Use::Result || layoutFont_ == QFont()) return;
  const QString shown = text();
  const double width = AvailableWidth();
  QFont fitting = layoutFont_;
  double points = layoutFont_.pointSizeF();
  while (QFontMetricsF(fitting).horizontalAdvance(shown) > width && points > kSmallestPoints) {
    points = std::max(kSmallestPoints, points - kPointStep);
    fitting.setPointSizeF(points);
  }
  shrunk_ = points < layoutFont_.pointSizeF();
  elided_ = QFontMetricsF(fitting).horizontalAdvance(shown) > width;
  restyling_ = true;
  setFont(fitting);
  restyling_ = false;
  UpdateLook();
}

void TextBox::UpdateLook() {
  QStringList tip;
  if (!ownTip_.isEmpty()) tip << ownTip_;
  if ((shrunk_ || elided_ || earlier_) && !text().isEmpty()) tip << text();
  if (earlier_) tip << QString::fromUtf8(kEarlierDesign);
  setToolTip(tip.join('\n'));
  update();
}

void TextBox::paintEvent(QPaintEvent* event) {
  if (!elided_ || hasFocus()) {
    QLineEdit::paintEvent(event);
    return;
  }
  // Too long even at the smallest size: QLineEdit would cut it off at the
  // box's edge, so the box is drawn here, its text ending in an ellipsis.
  QStyleOptionFrame option;
  initStyleOption(&option);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  area = area.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(area, int(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
}
