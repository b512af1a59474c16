// The engine's cost against its floor in plain boxes: each procedure beside
// a replay of the very writes it makes, texts already formed, into the same
// boxes. The ratio is what reading, computing and formatting add.
#include "bench/floor_benchmarks.h"
#include "bench/map_boxes.h"

int main(int argc, char** argv) {
  return RunAgainstFloors(
      argc, argv,
      [](const Scenario& scenario) {
        return MapBoxes(StartTexts(scenario), scenario.selectedIndex);
      },
      "the same writes with precomputed texts into plain boxes");
}
