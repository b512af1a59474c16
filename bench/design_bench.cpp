// The engine's cost against its floor in plain boxes: each procedure beside
// a replay of the very writes it makes, texts already formed, into the same
// boxes. The ratio is what reading, computing and formatting add. Beside
// them, the details of a design (the smallest passing size factor and the
// sensitivity of its margins) against a hundred design runs.
#include "bench/floor_benchmarks.h"
#include "bench/map_boxes.h"
#include "design/box_names.h"
#include "design/design_run.h"
#include "design/sensitivity.h"
#include "design/size_factor_search.h"

namespace {

// The window's defaults with some data changed.
MapBoxes Wall(const BoxTexts& changes) {
  Scenario scenario{"", &RunDesign, changes, -1};
  return MapBoxes(StartTexts(scenario));
}

void RegisterDetails(const char* name, const BoxTexts& changes) {
  benchmark::RegisterBenchmark(name, [changes](benchmark::State& state) {
    const MapBoxes boxes = Wall(changes);
    const NumberFormat format;
    for (auto _ : state) {
      benchmark::DoNotOptimize(FindSmallestSizeFactor(boxes, format));
      benchmark::DoNotOptimize(ComputeSensitivity(boxes, format));
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("HundredDesignRuns", [](benchmark::State& state) {
    MapBoxes boxes = Wall({});
    const NumberFormat format;
    for (auto _ : state) {
      for (int i = 0; i < 100; ++i) RunDesign(boxes, format);
      benchmark::ClobberMemory();
    }
  });
  // A wall that needs a shear key up to k = 2.2 (22 candidates, most of them
  // complete runs), and one for which no factor up to 5 passes (50 runs).
  RegisterDetails("DetailsOfAWallWithAKey", {{box::kBaseFriction, "0.2"}});
  RegisterDetails("DetailsOfAWallNonePasses", {{box::kAllowablePressure, "0.3"}});
  const std::string target = "100 design runs, 1.00";
  return RunAgainstFloors(argc, argv,
                          [](const Scenario& scenario) {
                            return MapBoxes(StartTexts(scenario), scenario.selectedIndex);
                          },
                          "the same writes with precomputed texts into plain boxes",
                          {{"DetailsOfAWallWithAKey", "HundredDesignRuns", target},
                           {"DetailsOfAWallNonePasses", "HundredDesignRuns", target}});
}
