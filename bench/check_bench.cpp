// The check to current practice of one wall against one complete design run
// of the same wall, in the same process: the check takes the run's record and
// computes every check, the steel, the formulas and the drawing's ordinates.
#include <cstdio>
#include <cstdlib>

#include "bench/floor_benchmarks.h"
#include "bench/map_boxes.h"
#include "design/box_names.h"
#include "design/design_record.h"
#include "design/design_run.h"
#include "practice_check/practice_check.h"

namespace {

// The window's defaults with some data changed.
MapBoxes Wall(const BoxTexts& changes) {
  Scenario scenario{"", &RunDesign, changes, -1};
  return MapBoxes(StartTexts(scenario));
}

void RegisterRunAndCheck(const char* run, const char* check, const char* figures,
                         const BoxTexts& changes, const CheckDataTexts& texts) {
  benchmark::RegisterBenchmark(run, [changes](benchmark::State& state) {
    MapBoxes boxes = Wall(changes);
    const NumberFormat format;
    for (auto _ : state) benchmark::DoNotOptimize(DesignWall(boxes, format));
  });
  benchmark::RegisterBenchmark(check, [changes, texts](benchmark::State& state) {
    MapBoxes boxes = Wall(changes);
    const NumberFormat format;
    const DesignRecord record = DesignWall(boxes, format);
    for (auto _ : state) benchmark::DoNotOptimize(CheckToCurrentPractice(record, texts, format));
  });
  benchmark::RegisterBenchmark(figures, [changes, texts](benchmark::State& state) {
    MapBoxes boxes = Wall(changes);
    const NumberFormat format;
    const DesignRecord record = DesignWall(boxes, format);
    for (auto _ : state) {
      benchmark::DoNotOptimize(
          CheckToCurrentPractice(record, texts, format, CheckFormulas::Omitted));
    }
  });
}

CheckDataTexts Texts(std::initializer_list<std::pair<const char*, const char*>> set) {
  CheckDataTexts texts{};
  for (const auto& [key, text] : set) texts[CheckDatumIndex(key)] = text;
  return texts;
}

}  // namespace

int main(int argc, char** argv) {
  // The defaults, and a wall with the method's shear key whose passive
  // resistance is counted (every check and all eight steels).
  RegisterRunAndCheck("DesignRunOfTheDefaults", "CheckOfTheDefaults", "FiguresOfTheDefaults", {},
                      {});
  RegisterRunAndCheck("DesignRunWithAKey", "CheckWithAKey", "FiguresWithAKey",
                      {{box::kBaseFriction, "0.2"}}, Texts({{"passive", "counted"}}));
  // The defaults in an earthquake with water behind the wall: the seismic
  // case beside the static one, and the sections under two more combinations.
  RegisterRunAndCheck("DesignRunInAnEarthquake", "CheckInAnEarthquake", "FiguresInAnEarthquake", {},
                      Texts({{"kh", "0.15"}, {"hw", "2"}, {"gamma_sat", "2"}}));
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf(
      "\nThe check of one wall against one complete design run (target: within 2.00 for the\n"
      "figures, as the batch takes them; with the formulas, as the views take them):\n");
  const struct {
    const char* check;
    const char* run;
  } ratios[] = {{"FiguresOfTheDefaults", "DesignRunOfTheDefaults"},
                {"FiguresWithAKey", "DesignRunWithAKey"},
                {"FiguresInAnEarthquake", "DesignRunInAnEarthquake"},
                {"CheckOfTheDefaults", "DesignRunOfTheDefaults"},
                {"CheckWithAKey", "DesignRunWithAKey"},
                {"CheckInAnEarthquake", "DesignRunInAnEarthquake"}};
  for (const auto& ratio : ratios) {
    const double check = reporter.Time(ratio.check);
    const double run = reporter.Time(ratio.run);
    if (check > 0 && run > 0) std::printf("  %-24s %6.2f\n", ratio.check, check / run);
  }
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
