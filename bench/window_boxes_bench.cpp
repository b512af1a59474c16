// The engine's cost against its floor in the window's own boxes: the same
// scenarios as design_bench, but every write goes to a QLineEdit of the main
// window through the adapter that the buttons use.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/ratio_reporter.h"
#include "bench/scenarios.h"
#include "ui/main_window.h"
#include "ui/widget_boxes.h"

namespace {

MainWindow* window = nullptr;

// The window as the scenario starts it: its texts and the chosen diameter.
WidgetBoxes Prepared(const Scenario& scenario) {
  WidgetBoxes boxes(*window);
  for (const auto& [box, text] : StartTexts(scenario)) boxes.SetText(box, text);
  auto* list = window->findChild<QListWidget*>("List1");
  list->clearSelection();
  if (scenario.selectedIndex >= 0) list->item(scenario.selectedIndex)->setSelected(true);
  return boxes;
}

void RunProcedure(benchmark::State& state, const Scenario& scenario) {
  WidgetBoxes boxes = Prepared(scenario);
  const NumberFormat format;
  for (auto _ : state) scenario.procedure(boxes, format);
  QCoreApplication::processEvents();
}

void ReplayWrites(benchmark::State& state, const Scenario& scenario) {
  WidgetBoxes boxes = Prepared(scenario);
  const std::vector<RecordingBoxes::Write> writes = WritesOf(scenario);
  for (auto _ : state) {
    for (const auto& [box, text] : writes) boxes.SetText(box, text);
  }
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  MainWindow mainWindow;
  mainWindow.ShowCentred();
  window = &mainWindow;
  if (!ScenariosHoldTrue()) {
    std::fprintf(stderr, "window_boxes_bench: a scenario no longer ends where its name says\n");
    return EXIT_FAILURE;
  }
  for (const Scenario& scenario : Scenarios()) {
    benchmark::RegisterBenchmark(scenario.name, RunProcedure, scenario);
    benchmark::RegisterBenchmark((std::string(scenario.name) + "Floor").c_str(), ReplayWrites, scenario);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("the same writes with precomputed texts into the window's boxes");
  benchmark::Shutdown();
  return 0;
}
