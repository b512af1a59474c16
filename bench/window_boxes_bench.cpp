// The engine's cost against its floor in the window's own boxes: the same
// scenarios as design_bench, but every write goes to a QLineEdit of the main
// window through the adapter that the buttons use.
#include <QApplication>
#include <QListWidget>

#include "bench/floor_benchmarks.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/widget_boxes.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  MainWindow window;
  window.ShowCentred();
  // The window as the scenario starts it: its texts and the chosen diameter.
  const auto prepared = [&window](const Scenario& scenario) {
    WidgetBoxes boxes(window);
    for (const auto& [box, text] : StartTexts(scenario)) boxes.SetText(box, text);
    auto* list = window.findChild<QListWidget*>("List1");
    list->clearSelection();
    if (scenario.selectedIndex >= 0) list->item(scenario.selectedIndex)->setSelected(true);
    return boxes;
  };
  return RunAgainstFloors(argc, argv, prepared,
                          "the same writes with precomputed texts into the window's boxes");
}
