#include "ui/details_window/tornado_chart.h"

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

namespace {

// The chart's rows: a title, then for each datum two bars, the datum 10 %
// lower above the datum 10 % higher, each with its figure at its end, then
// the legend.
struct Geometry {
  int line;     // a line of the window's font
  int small;    // a line of the figures' font
  int rowsTop;  // the first bar's row
  int row;      // one datum's two bars
  int height;   // the whole chart
};

QFont SmallFont(const QFont& font) {
  QFont small = font;
  small.setPointSizeF(font.pointSizeF() * 0.9);
  return small;
}

Geometry Measure(const QFont& font, std::size_t bars) {
  Geometry g{};
  g.line = QFontMetrics(font).height();
  g.small = QFontMetrics(SmallFont(font)).height();
  g.rowsTop = kMargin + g.line + kMargin / 2;
  g.row = 2 * g.small + 4;
  const int rows = std::max(1, static_cast<int>(bars));
  g.height = g.rowsTop + rows * g.row + kMargin / 2 + g.line + kMargin;
  return g;
}

}  // namespace

QSize TornadoChart::sizeHint() const { return {360, Measure(font(), chart_.bars.size()).height}; }

QSize TornadoChart::minimumSizeHint() const {
  return {kLabelWidth + 2 * kFigureWidth + 120, sizeHint().height()};
}

void TornadoChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const Geometry g = Measure(font(), chart_.bars.size());
  const QColor text = palette().color(QPalette::Text);

  // The title in the window's direction; the factor at the data as typed
  // after it, "MR/MO = 7.58".
  QTextOption titleOption(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
  titleOption.setTextDirection(layoutDirection());
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(text);
  painter.drawText(QRectF(kMargin, kMargin / 2, width() - 2 * kMargin, g.line),
                   chart_.title + QStringLiteral(" = ") + Figure(chart_.typed), titleOption);

  // Datum labels at the right, where a right-to-left reader starts; the
  // bars in between, with room for their figures on both sides.
  const int plotLeft = kMargin + kFigureWidth;
  const int plotRight = width() - kMargin - kLabelWidth - kFigureWidth;
  if (plotRight <= plotLeft + 10) return;

  double low = chart_.typed.value_or(0);
  double high = low;
  for (const Bar& bar : chart_.bars) {
    for (const std::optional<double>& end : {bar.lower, bar.higher}) {
      if (!end) continue;
      low = std::min(low, *end);
      high = std::max(high, *end);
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
  const QFont small = SmallFont(font());

  const int base = chart_.typed ? x(*chart_.typed) : (plotLeft + plotRight) / 2;
  for (std::size_t i = 0; i < chart_.bars.size(); ++i) {
    const Bar& bar = chart_.bars[i];
    const int rowTop = g.rowsTop + static_cast<int>(i) * g.row;
    painter.setFont(font());
    painter.setPen(text);
    painter.drawText(QRectF(width() - kMargin - kLabelWidth, rowTop, kLabelWidth, g.row), bar.datum,
                     ltrRight);
    painter.setFont(small);
    const std::pair<const std::optional<double>*, QColor> ends[] = {{&bar.lower, kLowerColour},
                                                                    {&bar.higher, kHigherColour}};
    for (int half = 0; half < 2; ++half) {
      const std::optional<double>& end = *ends[half].first;
      const int top = rowTop + 2 + half * g.small;
      const QRect lane(plotLeft - kFigureWidth, top, plotRight - plotLeft + 2 * kFigureWidth,
                       g.small);
      if (!end || !chart_.typed) {
        painter.setPen(kNoValue);
        painter.drawText(QRectF(base + 3, top, kFigureWidth, g.small), Figure(end), ltrLeft);
        continue;
      }
      const int to = x(*end);
      painter.fillRect(
          QRect(QPoint(std::min(base, to), top + 2), QPoint(std::max(base, to), top + g.small - 3)),
          ends[half].second);
      painter.setPen(text);
      if (to < base) {
        painter.drawText(QRectF(lane.left(), top, to - 3 - lane.left(), g.small), Figure(end),
                         ltrRight);
      } else {
        painter.drawText(QRectF(to + 3, top, lane.right() - to - 3, g.small), Figure(end), ltrLeft);
      }
    }
  }
  const int rowsBottom = g.rowsTop + static_cast<int>(chart_.bars.size()) * g.row;
  if (chart_.typed) {
    painter.setPen(QPen(kTypedLine, 1));
    painter.drawLine(base, g.rowsTop - 2, base, rowsBottom + 1);
  }

  // The legend under the bars, read from the right.
  painter.setFont(font());
  const QFontMetrics metrics(font());
  const int legendTop = rowsBottom + kMargin / 2;
  int at = width() - kMargin;
  QTextOption legendOption(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
  legendOption.setTextDirection(Qt::RightToLeft);
  for (const auto& [words, colour] : {std::pair{QStringLiteral("داده ۱۰٪ کمتر"), kLowerColour},
                                      std::pair{QStringLiteral("داده ۱۰٪ بیشتر"), kHigherColour}}) {
    painter.fillRect(QRect(at - 12, legendTop + (g.line - 10) / 2, 12, 10), colour);
    at -= 16;
    const int wordsWidth = metrics.horizontalAdvance(words) + 2;
    painter.setPen(text);
    painter.drawText(QRectF(at - wordsWidth, legendTop, wordsWidth, g.line), words, legendOption);
    at -= wordsWidth + 20;
  }
}
