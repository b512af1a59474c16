#include "ui/details_window/tornado_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/controls/core_text.h"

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
// the legend. In the device's pixels.
struct Geometry {
  double line;     // a line of the chart's font
  double small;    // a line of the figures' font
  double rowsTop;  // the first bar's row
  double row;      // one datum's two bars
  double height;   // the whole chart
};

QFont SmallFont(const QFont& font) {
  QFont small = font;
  small.setPointSizeF(font.pointSizeF() * 0.9);
  return small;
}

Geometry Measure(const QFont& font, QPaintDevice* device, double unit, std::size_t bars) {
  Geometry g{};
  g.line = QFontMetricsF(font, device).height();
  g.small = QFontMetricsF(SmallFont(font), device).height();
  g.rowsTop = kMargin * unit + g.line + kMargin * unit / 2;
  g.row = 2 * g.small + 4 * unit;
  const int rows = std::max(1, static_cast<int>(bars));
  g.height = g.rowsTop + rows * g.row + kMargin * unit / 2 + g.line + kMargin * unit;
  return g;
}

QString FigureOf(const TornadoStyle& style, const std::optional<double>& value) {
  return value ? style.figure(*value) : kNone;
}

}  // namespace

QSize TornadoChart::sizeHint() const {
  return {360,
          static_cast<int>(std::ceil(
              Measure(font(), const_cast<TornadoChart*>(this), 1, chart_.bars.size()).height))};
}

QSize TornadoChart::minimumSizeHint() const {
  return {kLabelWidth + 2 * kFigureWidth + 120, sizeHint().height()};
}

void TornadoChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TornadoStyle style{font(),
                           1,
                           palette().color(QPalette::Text),
                           palette().color(QPalette::Base),
                           layoutDirection(),
                           figure_};
  PaintTornadoChart(painter, rect(), chart_, style);
}

double TornadoChartHeight(const TornadoChart::Chart& chart, const QFont& font, QPaintDevice* device,
                          double unit) {
  return Measure(font, device, unit, chart.bars.size()).height;
}

void PaintTornadoChart(QPainter& painter, const QRectF& area, const TornadoChart::Chart& chart,
                       const TornadoStyle& style) {
  painter.save();
  painter.translate(area.topLeft());
  const double width = area.width();
  const double u = style.unit;
  const double margin = kMargin * u;
  const double labelWidth = kLabelWidth * u;
  const double figureWidth = kFigureWidth * u;
  painter.fillRect(QRectF(0, 0, width, area.height()), style.base);
  const Geometry g = Measure(style.font, painter.device(), u, chart.bars.size());
  const QColor text = style.text;

  // The title in the window's direction; the factor at the data as typed
  // after it, "MR/MO = 7.58".
  QTextOption titleOption(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
  titleOption.setTextDirection(style.direction);
  QFont bold = style.font;
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(text);
  painter.drawText(QRectF(margin, margin / 2, width - 2 * margin, g.line),
                   chart.title + QStringLiteral(" = ") + FigureOf(style, chart.typed), titleOption);

  // Datum labels at the right, where a right-to-left reader starts; the
  // bars in between, with room for their figures on both sides.
  const double plotLeft = margin + figureWidth;
  const double plotRight = width - margin - labelWidth - figureWidth;
  if (plotRight <= plotLeft + 10 * u) {
    painter.restore();
    return;
  }

  double low = chart.typed.value_or(0);
  double high = low;
  for (const TornadoChart::Bar& bar : chart.bars) {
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
  // Whole pixels on the window, as the bars were always placed there.
  const auto x = [&](double value) {
    const double at = plotLeft + (value - low) / (high - low) * (plotRight - plotLeft);
    return u == 1 ? std::trunc(at) : at;
  };

  QTextOption ltrRight(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
  ltrRight.setTextDirection(Qt::LeftToRight);
  QTextOption ltrLeft(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
  ltrLeft.setTextDirection(Qt::LeftToRight);
  const QFont small = SmallFont(style.font);

  const double base = chart.typed ? x(*chart.typed) : (plotLeft + plotRight) / 2;
  for (std::size_t i = 0; i < chart.bars.size(); ++i) {
    const TornadoChart::Bar& bar = chart.bars[i];
    const double rowTop = g.rowsTop + static_cast<double>(i) * g.row;
    painter.setFont(style.font);
    painter.setPen(text);
    painter.drawText(QRectF(width - margin - labelWidth, rowTop, labelWidth, g.row), bar.datum,
                     ltrRight);
    painter.setFont(small);
    const std::pair<const std::optional<double>*, QColor> ends[] = {{&bar.lower, kLowerColour},
                                                                    {&bar.higher, kHigherColour}};
    for (int half = 0; half < 2; ++half) {
      const std::optional<double>& end = *ends[half].first;
      const double top = rowTop + 2 * u + half * g.small;
      const double laneLeft = plotLeft - figureWidth;
      const double laneRight = plotRight + figureWidth;
      if (!end || !chart.typed) {
        painter.setPen(kNoValue);
        painter.drawText(QRectF(base + 3 * u, top, figureWidth, g.small), FigureOf(style, end),
                         ltrLeft);
        continue;
      }
      const double to = x(*end);
      painter.fillRect(QRectF(QPointF(std::min(base, to), top + 2 * u),
                              QPointF(std::max(base, to) + u, top + g.small - 2 * u)),
                       ends[half].second);
      painter.setPen(text);
      if (to < base) {
        painter.drawText(QRectF(laneLeft, top, to - 3 * u - laneLeft, g.small),
                         FigureOf(style, end), ltrRight);
      } else {
        painter.drawText(QRectF(to + 3 * u, top, laneRight - to - 3 * u, g.small),
                         FigureOf(style, end), ltrLeft);
      }
    }
  }
  const double rowsBottom = g.rowsTop + static_cast<double>(chart.bars.size()) * g.row;
  if (chart.typed) {
    painter.setPen(QPen(kTypedLine, u));
    painter.drawLine(QPointF(base, g.rowsTop - 2 * u), QPointF(base, rowsBottom + u));
  }

  // The legend under the bars, read from the right.
  painter.setFont(style.font);
  const QFontMetricsF metrics(style.font, painter.device());
  const double legendTop = rowsBottom + margin / 2;
  double at = width - margin;
  QTextOption legendOption(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
  legendOption.setTextDirection(Qt::RightToLeft);
  for (const auto& [words, colour] : {std::pair{QStringLiteral("داده 10% کمتر"), kLowerColour},
                                      std::pair{QStringLiteral("داده 10% بیشتر"), kHigherColour}}) {
    painter.fillRect(QRectF(at - 12 * u, legendTop + (g.line - 10 * u) / 2, 12 * u, 10 * u),
                     colour);
    at -= 16 * u;
    const double wordsWidth = metrics.horizontalAdvance(words) + 2 * u;
    painter.setPen(text);
    painter.drawText(QRectF(at - wordsWidth, legendTop, wordsWidth, g.line), words, legendOption);
    at -= wordsWidth + 20 * u;
  }
  painter.restore();
}

TornadoChart::Chart SensitivityChart(const Sensitivity& sensitivity, SafetyFactor factor,
                                     const NumberFormat& format) {
  const int f = static_cast<int>(factor);
  TornadoChart::Chart chart{
      CoreText(SafetyFactorName(factor)) + ' ' + CoreText(SafetyFactorSymbol(factor)),
      sensitivity.typed[f],
      {}};
  for (const DatumSensitivity* datum : TornadoOrder(sensitivity, factor)) {
    chart.bars.push_back({CoreText(datum->symbol) + QStringLiteral(" = ") +
                              QString::fromStdString(DoubleText(datum->typed, format)),
                          datum->lower[f], datum->higher[f]});
  }
  return chart;
}
