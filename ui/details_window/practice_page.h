#pragma once

#include <QWidget>

#include "practice_check/practice_check.h"

class DerivationView;
class DesignExtras;
class LatestDesign;
class PracticeDataPanel;
class PracticeDesignBar;
struct DesignResult;
class QGridLayout;
class QLabel;
class QTableWidget;
class ScaleDrawingView;

// The details window's page of the check to current practice, a
// workspace: its top line names the method's verdict, the check's and the
// wall's cost; under it the button that designs the wall to current
// practice (off the window's thread, with its progress and Cancel); then
// the check's data in compact groups (at the start, the right), the wall
// to scale in the middle and the checks as a list of ratio bars, the
// failing first (at the end, the left), so that the verdict and what fails
// are in view at once; below them the stability figures with and without an
// earthquake, the method's wall beside the designed one (once a dimension
// is designed), the checks with their formulas and the steel. A refusal's
// notice stands in place of the figures when a datum or a dimension is
// refused. The texts typed live in DesignExtras, so the design file and the
// report read them; the page only edits them. It checks the wall again
// after every run and every change of a datum, at once while it is in view,
// else when it next comes into view.
class PracticePage : public QWidget {
  Q_OBJECT

 public:
  PracticePage(LatestDesign& latest, DesignExtras& extras, QWidget* parent);

  // The check as the page shows it.
  const PracticeCheck& Shown() const { return shown_; }

  // Shows `check` of the latest run: the heading, then its notice or its
  // figures. Checking the wall again ends here.
  void ShowCheck(PracticeCheck check);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The checks' list beside the wall (`side`), or above the data where the
  // page is too narrow for three columns.
  void Arrange(bool side);
  void Refresh();
  void CheckAgain();
  // The button: a search of the wall with the dimensions typed fixed and
  // those designed or empty free.
  void Design();
  // The designed dimensions into their boxes, as designed.
  void TakeDesign(const DesignResult& result);
  // Whether any dimension shows a designed figure.
  bool AnyDesigned() const;

  LatestDesign& latest_;
  DesignExtras& extras_;
  PracticeCheck shown_;
  bool stale_ = true;
  QGridLayout* workspace_ = nullptr;
  bool ratiosBeside_ = true;
  PracticeDataPanel* data_ = nullptr;
  QLabel* heading_ = nullptr;
  PracticeDesignBar* designBar_ = nullptr;
  // What the running search took: its result is taken only while the data
  // and the run are still these.
  CheckDataTexts searchedTexts_;
  int runs_ = 0;                        // runs of the method seen
  int searchedRun_ = -1;                // the run the search took
  QWidget* comparisonPart_ = nullptr;   // its heading and its table
  QTableWidget* comparison_ = nullptr;  // the method's wall beside the designed one
  QLabel* notice_ = nullptr;
  QWidget* results_ = nullptr;
  QTableWidget* ratios_ = nullptr;     // the checks as bars, the failing first
  QTableWidget* stability_ = nullptr;  // the static and the seismic case side by side
  QTableWidget* checks_ = nullptr;
  QTableWidget* steel_ = nullptr;
  DerivationView* derivation_ = nullptr;  // the calculation sheet, as the report prints it
  ScaleDrawingView* wall_ = nullptr;      // the workspace's: outline and pressures
  ScaleDrawingView* drawing_ = nullptr;   // with bars, figures and dimensions, below the tables
};
