#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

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
