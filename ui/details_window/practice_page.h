#pragma once

#include <QWidget>
#include <vector>

#include "practice_check/practice_check.h"

class DesignExtras;
class LatestDesign;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ScaleDrawingView;

// The details window's page of the check to current practice: the wall's
// seven dimensions and the check's other data as boxes (laid out by
// kPracticeDataRows), a heading that names the method's verdict and the
// check's, the stability figures with and without an earthquake side by side,
// and the check's wall drawn to scale and its tables; a refusal's notice in their place
// when a datum or a dimension is refused. The texts typed live in DesignExtras, so the design file
// and the report read them; the page only edits them. It checks the wall again after every run and
// every change of a datum, at once while it is in view, else when it next comes into view.
class PracticePage : public QWidget {
  Q_OBJECT

 public:
  PracticePage(LatestDesign& latest, DesignExtras& extras, QWidget* parent);

  // The check as the page shows it.
  const PracticeCheck& Shown() const { return shown_; }

  // Shows `check` of the latest run: the heading, then its notice or its
  // tables. Checking the wall again ends here.
  void ShowCheck(PracticeCheck check);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct DatumBox {
    std::size_t datum;  // index in kCheckData
    std::size_t row;    // index in kPracticeDataRows
    QLineEdit* number = nullptr;
    QComboBox* option = nullptr;
  };

  void MakeBoxes(QWidget* holder);
  void Refresh();
  void CheckAgain();
  void TakeTexts();
  void ReturnToMethodsWall();
  void OfferKh(int zone);
  void ShowValuesInUse();

  LatestDesign& latest_;
  DesignExtras& extras_;
  PracticeCheck shown_;
  bool stale_ = true;
  std::vector<DatumBox> boxes_;
  QLabel* heading_ = nullptr;
  QLabel* notice_ = nullptr;
  QWidget* results_ = nullptr;
  QTableWidget* stability_ = nullptr;  // the static and the seismic case side by side
  QTableWidget* checks_ = nullptr;
  QTableWidget* steel_ = nullptr;
  ScaleDrawingView* drawing_ = nullptr;
  QPushButton* methodsWall_ = nullptr;
  QComboBox* khOffer_ = nullptr;  // the seismic zones; choosing one writes kh = A/2
};
