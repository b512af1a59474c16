#include "ui/main_window/results_follow_inputs.h"

#include <QLineEdit>
#include <QListWidget>
#include <utility>

#include "design/box_names.h"
#include "design/design_data.h"
#include "ui/controls/text_box.h"
#include "ui/main_window/latest_design.h"
#include "ui/main_window/widget_boxes.h"

namespace {

// What the bar calculator reads besides its area and diameter: the
// development lengths depend on fc and fy.
constexpr const char* kBarMaterialInputs[] = {box::kConcreteStrength, box::kYieldStress};

}  // namespace

ResultsFollowInputs::ResultsFollowInputs(WidgetBoxes& boxes, LatestDesign& latest,
                                         std::function<void()> runDesign,
                                         std::function<void()> runBars, QObject* parent)
    : QObject(parent), boxes_(boxes), latest_(latest) {
  for (const DesignDatum& datum : kDesignData) {
    TextBox& input = boxes_.Box(datum.box);
    connect(&input, &QLineEdit::textChanged, this, &ResultsFollowInputs::DesignInputChanged);
    connect(&input, &QLineEdit::returnPressed, this, runDesign);
  }
  for (const char* name : kBarMaterialInputs) {
    connect(&boxes_.Box(name), &QLineEdit::textChanged, this,
            &ResultsFollowInputs::BarInputChanged);
  }
  TextBox& area = boxes_.Box(box::kRequiredArea);
  connect(&area, &QLineEdit::textChanged, this, &ResultsFollowInputs::BarInputChanged);
  connect(&area, &QLineEdit::returnPressed, this, std::move(runBars));
  if (auto* list = area.window()->findChild<QListWidget*>(box::kDiameterList)) {
    connect(list, &QListWidget::itemSelectionChanged, this, &ResultsFollowInputs::BarInputChanged);
  }
}

void ResultsFollowInputs::BarsRan() {
  for (const char* name : box::kBarResults) boxes_.Box(name).SetEarlier(false);
}

void ResultsFollowInputs::DesignInputChanged() {
  if (!latest_.HasRun()) return;
  for (const char* name : box::kDesignResults) {
    TextBox& result = boxes_.Box(name);
    if (!result.text().isEmpty()) result.SetEarlier(true);
  }
  latest_.SetEarlier();
}

void ResultsFollowInputs::BarInputChanged() {
  for (const char* name : box::kBarResults) {
    TextBox& result = boxes_.Box(name);
    if (!result.text().isEmpty()) result.SetEarlier(true);
  }
}
