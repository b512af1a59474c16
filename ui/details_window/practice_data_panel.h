#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "practice_check/practice_check.h"

class DesignExtras;
class LatestDesign;
class QGridLayout;
class QComboBox;
class QLineEdit;
class QPushButton;

// The data of the check to current practice as compact groups of boxes,
// one group a heading of kPracticeDataRows with the rows under it (the
// wall's dimensions, the soil and its options, the limits, the earthquake
// and the water, the prices): a datum added to the rows shows in its group
// with no code of its own. The boxes edit the texts of DesignExtras; an
// empty box shows greyed the value the check took for it.
class PracticeDataPanel : public QWidget {
  Q_OBJECT

 public:
  PracticeDataPanel(LatestDesign& latest, DesignExtras& extras, QWidget* parent);

  // The boxes show the texts of DesignExtras.
  void TakeTexts();
  // An empty box shows the value `check` used, else what its default is.
  void ShowValuesInUse(const PracticeCheck& check);

  // The controls in the order the keyboard walks them.
  const std::vector<QWidget*>& Controls() const { return controls_; }

 private:
  struct DatumBox {
    std::size_t datum;  // index in kCheckData
    std::size_t row;    // index in kPracticeDataRows
    QLineEdit* number = nullptr;
    QComboBox* option = nullptr;
  };

  QWidget* MakeControl(std::size_t r, QWidget* group, QGridLayout& grid, int line);
  void ReturnToMethodsWall();
  // The word of what governs a designed dimension, "" for none.
  std::string GoverningOf(std::size_t datum) const;
  void OfferKh(int zone);

  LatestDesign& latest_;
  DesignExtras& extras_;
  std::vector<DatumBox> boxes_;
  std::vector<QWidget*> controls_;
};
