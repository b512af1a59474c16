#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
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

  // Each scenario against the benchmark of the same name with "Floor" added.
  void PrintRatios(const char* floorName) const {
    std::printf("\nRatio to the floor (%s):\n", floorName);
    for (const Scenario& scenario : Scenarios()) {
      const double run = Time(scenario.name);
      const double floor = Time(std::string(scenario.name) + "Floor");
      if (run > 0 && floor > 0) std::printf("  %-32s %6.2f\n", scenario.name, run / floor);
    }
    std::printf("Target: a complete design run within 3 times its floor.\n");
  }

 private:
  double Time(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? 0 : found->second;
  }

  std::map<std::string, double> times_;
};
