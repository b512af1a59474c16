#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/scenarios.h"

// Prints the benchmarks as Google Benchmark does, keeping each one's time
// per run so that the ratios to the floors can follow.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
  }

  double Time(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> times_;
};

// A ratio between two benchmarks registered beside the scenarios, printed
// after theirs.
struct ExtraRatio {
  std::string name;   // the benchmark measured
  std::string floor;  // the benchmark it is measured against
  std::string target;
};

// Times every scenario beside its floor, the same writes with the texts
// already formed, both into boxes made by `makeBoxes(scenario)`, and prints
// each ratio, then those of `extras` (benchmarks the caller registered).
// Returns the exit status for main.
template <typename MakeBoxes>
int RunAgainstFloors(int argc, char** argv, MakeBoxes makeBoxes, const char* floorName,
                     const std::vector<ExtraRatio>& extras = {}) {
  if (!ScenariosHoldTrue()) {
    std::fprintf(stderr, "%s: a scenario no longer ends where its name says\n", argv[0]);
    return EXIT_FAILURE;
  }
  for (const Scenario& scenario : Scenarios()) {
    benchmark::RegisterBenchmark(scenario.name, [&scenario, makeBoxes](benchmark::State& state) {
      auto boxes = makeBoxes(scenario);
      const NumberFormat format;
      for (auto _ : state) {
        scenario.procedure(boxes, format);
        benchmark::ClobberMemory();
      }
    });
    benchmark::RegisterBenchmark((std::string(scenario.name) + "Floor").c_str(),
                                 [&scenario, makeBoxes](benchmark::State& state) {
                                   auto boxes = makeBoxes(scenario);
                                   const auto writes = WritesOf(scenario);
                                   for (auto _ : state) {
                                     for (const auto& [box, text] : writes)
                                       boxes.SetText(box, text);
                                     benchmark::ClobberMemory();
                                   }
                                 });
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRatio to the floor (%s):\n", floorName);
  for (const Scenario& scenario : Scenarios()) {
    const double run = reporter.Time(scenario.name);
    const double floor = reporter.Time(std::string(scenario.name) + "Floor");
    if (run > 0 && floor > 0) std::printf("  %-32s %6.2f\n", scenario.name, run / floor);
  }
  std::printf("Target: a complete design run within 3 times its floor.\n");
  for (const ExtraRatio& extra : extras) {
    const double run = reporter.Time(extra.name);
    const double floor = reporter.Time(extra.floor);
    if (run > 0 && floor > 0) {
      std::printf("  %-32s %6.2f of %s (target: %s)\n", extra.name.c_str(), run / floor,
                  extra.floor.c_str(), extra.target.c_str());
    }
  }
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
