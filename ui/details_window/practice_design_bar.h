#pragma once

#include <QWidget>

#include "design_search/design_search.h"

class DesignSearchRunner;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The row that designs the wall to current practice: the button, and while
// a search runs longer than a moment its progress and a Cancel button; the
// window stays live meanwhile. Under them a line says how the last search
// ended when it found no wall (none passes, a datum refused, cancelled).
class PracticeDesignBar : public QWidget {
  Q_OBJECT

 public:
  explicit PracticeDesignBar(QWidget* parent);

  // Starts a search of `input` off the window's thread.
  void Run(DesignSearchInput input);
  // Says why there is no search (a datum of the method refused).
  void ShowRefusal(const QString& notice);
  bool Running() const;

 signals:
  // The button was pressed: the page gathers the data and calls Run.
  void Requested();
  // A search found its wall (DesignOutcome::Complete).
  void Found(const DesignResult& result);

 private:
  void OnFinished(const DesignResult& result);

  DesignSearchRunner* runner_ = nullptr;
  QPushButton* design_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QTimer* showProgress_ = nullptr;  // a search shows its progress only after a moment
  QLabel* outcome_ = nullptr;
};
