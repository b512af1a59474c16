#include "ui/controls/text_box.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <utility>

#include "ui/controls/amber_mark.h"

namespace {

// The line a result of an earlier design gets in its tooltip, under the
// text itself.
const char kEarlierDesign[] = "این مقدار از طراحی قبلی است";

// How much of its own colour a dimmed text keeps; the rest is its
// background's.
constexpr double kDimmedShare = 0.45;

// How many texts a box remembers the width of.
constexpr qsizetype kRememberedTexts = 16;

QColor Mix(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                          static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                          static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

}  // namespace

TextBox::TextBox(Use use, QWidget* parent) : QLineEdit(parent), use_(use) {
  connect(this, &QLineEdit::textEdited, this, [this] { ++editsKept_; });
  if (use_ == Use::Result) {
    // A procedure writes it; the user reads, selects and copies it. Screen
    // readers announce it as read-only.
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this] {
      note_.clear();
      Refit();
    });
  }
}

void TextBox::SetLayoutFont(const QFont& font) {
  layoutFont_ = font;
  layoutMetrics_ = QFontMetricsF(font);
  layoutAdvances_.clear();
  availableFor_ = QSize();
  restyling_ = true;
  setFont(font);
  restyling_ = false;
  Refit();
}

void TextBox::SetOwnToolTip(const QString& tip) {
  ownTip_ = tip;
  UpdateLook();
}

void TextBox::SetEarlier(bool earlier) {
  if (earlier_ == earlier) return;
  earlier_ = earlier;
  // A new palette repaints the box.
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

void TextBox::SetFiguresTip(std::function<QString()> figures) {
  figures_ = std::move(figures);
  UpdateLook();
}

void TextBox::SetNote(const QString& note) {
  note_ = note;
  UpdateLook();
}

void TextBox::SetWarning(const QString& warning) {
  if (warning_ == warning) return;
  warning_ = warning;
  amber_mark::Set(*this, !warning_.isEmpty());
  UpdateLook();
}

QString TextBox::FullToolTip() const { return ComposeTip(true); }

bool TextBox::event(QEvent* event) {
  // The figures are put in just before the tooltip shows, from the run
  // that is latest then.
  if (event->type() == QEvent::ToolTip && figures_) setToolTip(ComposeTip(true));
  // Ctrl+E exports the report. Where the keys are X11's, a line edit takes
  // it for the end of the line (an Emacs key) before any shortcut sees it,
  // and a box has the focus from the start: left unclaimed here, the key
  // reaches the window's shortcut.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->keyCombination() ==
          QKeyCombination(Qt::ControlModifier, Qt::Key_E)) {
    return true;
  }
  return QLineEdit::event(event);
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
  if (event->type() == QEvent::FontChange && !restyling_) SetLayoutFont(font());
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

void TextBox::ForgetEdits() {
  editsKept_ = 0;
  if (!isUndoAvailable() && !isRedoAvailable()) return;
  const int start = selectionStart();
  const int length = selectionLength();
  const int caret = cursorPosition();
  const bool changed = isModified();
  const QSignalBlocker quiet(this);
  setText(text());  // QLineEdit's only way to clear its history
  if (length > 0) {
    // The caret stays at the end of the selection it was at.
    const bool caretAtStart = caret == start;
    setSelection(caretAtStart ? start + length : start, caretAtStart ? -length : length);
  } else {
    setCursorPosition(caret);
  }
  setModified(changed);
}

double TextBox::LayoutAdvance(const QString& shown) {
  // Shaping a Persian text costs more than all else a write does, and a
  // box is mostly written the same few texts again: each is measured once.
  const auto known = layoutAdvances_.constFind(shown);
  if (known != layoutAdvances_.constEnd()) return *known;
  if (layoutAdvances_.size() >= kRememberedTexts) layoutAdvances_.clear();
  const double advance = layoutMetrics_.horizontalAdvance(shown);
  layoutAdvances_.insert(shown, advance);
  return advance;
}

void TextBox::Refit() {
  if (use_ != Use::Result || layoutFont_ == QFont()) return;
  const QString shown = text();
  // A hidden box is resized without a resize event: its width tells.
  if (availableFor_ != size()) {
    availableWidth_ = AvailableWidth();
    availableFor_ = size();
  }
  const double width = availableWidth_;
  // Most texts fit at the layout's size: one measure, with the layout
  // font's metrics kept, decides it.
  QFont fitting = layoutFont_;
  double points = layoutFont_.pointSizeF();
  double advance = shown.isEmpty() ? 0 : LayoutAdvance(shown);
  if (advance > width) {
    do {
      points = std::max(kSmallestPoints, points - kPointStep);
      fitting.setPointSizeF(points);
      advance = QFontMetricsF(fitting).horizontalAdvance(shown);
    } while (advance > width && points > kSmallestPoints);
  }
  shrunk_ = points < layoutFont_.pointSizeF();
  elided_ = shrunk_ && advance > width;
  // Setting a font lays the box out again: only when it changes.
  if (!(fitting == font())) {
    restyling_ = true;
    setFont(fitting);
    restyling_ = false;
  }
  UpdateLook();
}

QString TextBox::ComposeTip(bool withFigures) const {
  QStringList tip;
  if (!ownTip_.isEmpty()) tip << ownTip_;
  if ((shrunk_ || elided_ || earlier_) && !text().isEmpty()) tip << text();
  if (earlier_) tip << QString::fromUtf8(kEarlierDesign);
  if (withFigures && figures_) {
    const QString figures = figures_();
    if (!figures.isEmpty()) tip << figures;
  }
  if (!note_.isEmpty()) tip << note_;
  if (!warning_.isEmpty()) tip << warning_;
  return tip.join('\n');
}

void TextBox::UpdateLook() {
  const QString tip = ComposeTip(false);
  if (tip != toolTip()) setToolTip(tip);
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
  // QLineEdit lays a text out in the direction of its first letter; drawn in
  // the window's left-to-right direction, a Persian sentence with a Latin
  // symbol in it would come out in the wrong order.
  const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  painter.setLayoutDirection(direction);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(area, int(QStyle::visualAlignment(direction, alignment())), shown);
}
