#pragma once

#include <QObject>
#include <functional>

class LatestDesign;
class WidgetBoxes;

// Results that follow their inputs. Once an input of the design changes
// after a run, every result of that run is dimmed as an earlier result is
// (its tooltip says so, the copied summary leaves it out) and the latest
// design is marked as earlier; the bar calculator's results likewise when
// its area, its diameter, fc or fy change. A new run restores what it
// writes.
//
// Enter or Return in a design input runs the design (`runDesign`), in the
// required area the bar calculator (`runBars`); a button keeps its own
// Enter.
class ResultsFollowInputs : public QObject {
  Q_OBJECT

 public:
  ResultsFollowInputs(WidgetBoxes& boxes, LatestDesign& latest, std::function<void()> runDesign,
                      std::function<void()> runBars, QObject* parent);

  // The bar calculator has just written its results.
  void BarsRan();

 private:
  void DesignInputChanged();
  void BarInputChanged();

  WidgetBoxes& boxes_;
  LatestDesign& latest_;
};
