// The engine's cost against its floor in plain boxes: each procedure beside
// a replay of the very writes it makes, texts already formed, into the same
// boxes. The ratio is what reading, computing and formatting add.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/map_boxes.h"
#include "bench/ratio_reporter.h"
#include "bench/scenarios.h"

namespace {

void RunProcedure(benchmark::State& state, const Scenario& scenario) {
  MapBoxes boxes(StartTexts(scenario), scenario.selectedIndex);
  const NumberFormat format;
  for (auto _ : state) {
    scenario.procedure(boxes, format);
    benchmark::ClobberMemory();
  }
}

void ReplayWrites(benchmark::State& state, const Scenario& scenario) {
  MapBoxes boxes(StartTexts(scenario), scenario.selectedIndex);
  const std::vector<RecordingBoxes::Write> writes = WritesOf(scenario);
  for (auto _ : state) {
    for (const auto& [box, text] : writes) boxes.SetText(box, text);
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!ScenariosHoldTrue()) {
    std::fprintf(stderr, "design_bench: a scenario no longer ends where its name says\n");
    return EXIT_FAILURE;
  }
  for (const Scenario& scenario : Scenarios()) {
    benchmark::RegisterBenchmark(scenario.name, RunProcedure, scenario);
    benchmark::RegisterBenchmark((std::string(scenario.name) + "Floor").c_str(), ReplayWrites, scenario);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("the same writes with precomputed texts into plain boxes");
  benchmark::Shutdown();
  return 0;
}
