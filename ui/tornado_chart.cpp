#include "ui/tornado_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTextOption>
#include <algorithm>
#include <utility>

namespace {

const QColor kLowerColour(0x3A, 0x6E, 0xC8);   // the datum 10 % lower: blue
const QColor kHigherColour(0xE0, 0x7A, 0x1F);  // 10 % higher: orange
const QColor kTypedLine(0x20, 0x20, 0x20);
const QColor kNoValue(0x80, 0x80, 0x80);

constexpr int kRowHeight = 20;
constexpr int kBarHeight = 12;
constexpr int kMargin = 6;
constexpr int kLabelWidth = 96;   // the datum and its typed value
constexpr int kFigureWidth = 44;  // a factor's text at a bar's end

// "—": a factor the run with that datum does not reach.
const QString kNone = QStringLiteral("\u2014");

}  // namespace

TornadoChart::TornadoChart(std::function<QString(double)> figure, QWidget* parent)
    : QWidget(parent), figure_(std::move(figure)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TornadoChart::SetChart(Chart chart) {
  chart_ = std::move(chart);
  setAccessibleName(chart_.title);
  setAccessibleDescription(Description());
  updateGeometry();
  update();
}

QString TornadoChart::Figure(const std::optional<double>& value) const {
  return value ? figure_(*value) : kNone;
}

QString TornadoChart::Description() const {
  QStringList parts;
  parts << chart_.title + QStringLiteral(": ") + Figure(chart_.typed);
  for (const Bar& bar : chart_.bars) {
    parts << bar.datum + QStringLiteral(": -10% ") + Figure(bar.lower) + QStringLiteral(", +10% ") +
                 Figure(bar.higher);
  }
  return parts.join(QStringLiteral("; "));
}

QSize TornadoChart::sizeHint() const {
  const int title = fontMetrics().height() + kMargin;
  const int rows = std::max<int>(1, static_cast<int>(chart_.bars.size()));
  return {360, title + rows * kRowHeight + fontMetrics().height() + 2 * kMargin};
}

QSize TornadoChart::minimumSizeHint() const { return {kLabelWidth + 2 * kFigureWidth + 120, sizeHint().height()}; }

void TornadoChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QFontMetrics metrics = fontMetrics();
  const int lineHeight = metrics.height();

  // The title, in the window's direction, with the factor at the data as typed.
  QTextOption titleOption(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
  titleOption.setTextDirection(layoutDirection());
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(QRectF(kMargin, kMargin / 2, width() - 2 * kMargin, lineHeight),
                   chart_.title + QStringLiteral("   ") + Figure(chart_.typed), titleOption);
  painter.setFont(font());

  const int top = kMargin + lineHeight;
  // The plot: datum labels at the right (where a right-to-left reader
  // starts), the bars between two columns of figures.
  const int plotLeft = kMargin + kFigureWidth;
  const int plotRight = width() - kMargin - kLabelWidth - kFigureWidth;
  if (plotRight <= plotLeft + 10) return;

  double low = chart_.typed.value_or(0);
  double high = low;
  bool any = chart_.typed.has_value();
  for (const Bar& bar : chart_.bars) {
    for (const std::optional<double>& end : {bar.lower, bar.higher}) {
      if (!end) continue;
      if (!any) low = high = *end;
      low = std::min(low, *end);
      high = std::max(high, *end);
      any = true;
    }
  }
  if (high - low < 1e-9) {
    low -= 0.5;
    high += 0.5;
  }
  const auto x = [&](double value) {
    return plotLeft + static_cast<int>((value - low) / (high - low) * (plotRight - plotLeft));
  };

  QTextOption ltrRight(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
  ltrRight.setTextDirection(Qt::LeftToRight);
  QTextOption ltrLeft(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
  ltrLeft.setTextDirection(Qt::LeftToRight);

  const int rowsHeight = static_cast<int>(chart_.bars.size()) * kRowHeight;
  for (std::size_t i = 0; i < chart_.bars.size(); ++i) {
    const Bar& bar = chart_.bars[i];
    const int rowTop = top + static_cast<int>(i) * kRowHeight;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(width() - kMargin - kLabelWidth, rowTop, kLabelWidth, kRowHeight),
                     bar.datum, ltrRight);
    const int barTop = rowTop + (kRowHeight - kBarHeight) / 2;
    const int base = chart_.typed ? x(*chart_.typed) : plotLeft;
    // The end further left gets its figure on the left, the other on the right.
    std::optional<double> leftEnd, rightEnd;
    for (const auto& [end, colour] :
         {std::pair{bar.lower, kLowerColour}, std::pair{bar.higher, kHigherColour}}) {
      if (!end || !chart_.typed) continue;
      const int to = x(*end);
      painter.fillRect(QRect(QPoint(std::min(base, to), barTop),
                             QPoint(std::max(base, to), barTop + kBarHeight - 1)),
                       colour);
    }
    const auto side = [&](const std::optional<double>& a, const std::optional<double>& b) {
      // a lies left of b when it is the smaller; a missing end goes on its own side.
      if (a && b) return *a <= *b;
      return true;
    };
    if (side(bar.lower, bar.higher)) {
      leftEnd = bar.lower;
      rightEnd = bar.higher;
    } else {
      leftEnd = bar.higher;
      rightEnd = bar.lower;
    }
    painter.setPen(leftEnd ? palette().color(QPalette::Text) : kNoValue);
    painter.drawText(QRectF(kMargin, rowTop, kFigureWidth - 4, kRowHeight), Figure(leftEnd),
                     ltrRight);
    painter.setPen(rightEnd ? palette().color(QPalette::Text) : kNoValue);
    painter.drawText(QRectF(plotRight + 4, rowTop, kFigureWidth - 4, kRowHeight),
                     Figure(rightEnd), ltrLeft);
  }
  if (chart_.typed) {
    painter.setPen(QPen(kTypedLine, 1));
    const int at = x(*chart_.typed);
    painter.drawLine(at, top - 2, at, top + rowsHeight + 1);
  }

  // The legend under the bars.
  const int legendTop = top + rowsHeight + kMargin / 2;
  int at = width() - kMargin;
  QTextOption legendOption(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
  legendOption.setTextDirection(Qt::RightToLeft);
  for (const auto& [words, colour] :
       {std::pair{QStringLiteral("داده ۱۰٪ کمتر"), kLowerColour},
        std::pair{QStringLiteral("داده ۱۰٪ بیشتر"), kHigherColour}}) {
    painter.fillRect(QRect(at - 12, legendTop + (lineHeight - 10) / 2, 12, 10), colour);
    at -= 16;
    const int wordsWidth = metrics.horizontalAdvance(words);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(at - wordsWidth, legendTop, wordsWidth, lineHeight), words,
                     legendOption);
    at -= wordsWidth + 20;
  }
}
