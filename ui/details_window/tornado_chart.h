#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "design/number_text.h"
#include "design/sensitivity.h"

class QPainter;
class QPaintDevice;

// One factor's tornado: for each datum a bar on either side of the
// factor's value at the data as typed, one end at the datum 10 % lower,
// the other at 10 % higher; the datum that moves the factor most at the
// top. The axis runs left to right, small to large, as a chart's does,
// whatever the direction of the window around it.
class TornadoChart : public QWidget {
  Q_OBJECT

 public:
  struct Bar {
    QString datum;                 // "phi = 35", left to right
    std::optional<double> lower;   // the factor with the datum 10 % lower
    std::optional<double> higher;  // and 10 % higher
  };
  struct Chart {
    QString title;                // the factor's name
    std::optional<double> typed;  // at the data as typed
    std::vector<Bar> bars;        // top first
  };

  // `figure` turns a factor into its text, in the user's number format.
  TornadoChart(std::function<QString(double)> figure, QWidget* parent);

  void SetChart(Chart chart);

  // What a screen reader says of the chart: every bar's two ends.
  QString Description() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Figure(const std::optional<double>& value) const;

  std::function<QString(double)> figure_;
  Chart chart_;
};

// The chart of one factor of a run's sensitivity, its data in tornado
// order, the typed values in the user's number format.
TornadoChart::Chart SensitivityChart(const Sensitivity& sensitivity, SafetyFactor factor,
                                     const NumberFormat& format);

// The three factors charted, in their order.
inline constexpr SafetyFactor kChartedFactors[] = {SafetyFactor::Overturning, SafetyFactor::Sliding,
                                                   SafetyFactor::Bearing};

// How a chart is painted: its font, the device pixels to a pixel of the
// window (1 on the window, more on a printer's page), its colours and
// direction, and the text of a factor.
struct TornadoStyle {
  QFont font;
  double unit = 1;
  QColor text;
  QColor base;
  Qt::LayoutDirection direction = Qt::RightToLeft;
  std::function<QString(double)> figure;
};

// The chart painted into `area` of any device: the window's own painting,
// and the report's, as vectors.
void PaintTornadoChart(QPainter& painter, const QRectF& area, const TornadoChart::Chart& chart,
                       const TornadoStyle& style);

// The chart's height on `device` in its pixels.
double TornadoChartHeight(const TornadoChart::Chart& chart, const QFont& font, QPaintDevice* device,
                          double unit);
