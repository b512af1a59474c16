// One million design runs with varied inputs in one process: the resident
// memory after the first thousand runs must stay where it is.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "bench/map_boxes.h"
#include "bench/resident_memory.h"
#include "design/design_run.h"
#include "tests/property/realistic_inputs.h"

namespace {

constexpr long kRuns = 1'000'000;
constexpr long kSettled = 1'000;
constexpr long kReportEvery = 100'000;
// Pages that the allocator takes back or hands out again move the figure a
// little; a leak of even a few bytes a run would pass this within the soak.
constexpr long kToleranceKb = 256;

}  // namespace

int main() {
  std::mt19937_64 random(424242);
  MapBoxes boxes({});
  long settledKb = 0, peakKb = 0;
  for (long run = 1; run <= kRuns; ++run) {
    InputCase inputCase = RealisticCase(random);
    // One run in eight has a box that is no number, for the notices' paths.
    if (run % 8 == 0) inputCase.texts[random() % inputCase.texts.size()] = "3,5.1";
    for (std::size_t i = 0; i < kInputBoxes.size(); ++i)
      boxes.SetText(kInputBoxes[i], inputCase.texts[i]);
    RunDesign(boxes, inputCase.format);

    if (run == kSettled) settledKb = ResidentKilobytes();
    if (run > kSettled) peakKb = std::max(peakKb, run % 1000 == 0 ? ResidentKilobytes() : 0L);
    if (run % kReportEvery == 0)
      std::printf("  after %7ld runs: %ld kB resident\n", run, ResidentKilobytes());
  }
  const long growth = peakKb - settledKb;
  std::printf(
      "Soak: %ld kB resident after %ld runs, at most %ld kB after %ld runs: growth %ld kB (%s)\n",
      settledKb, kSettled, peakKb, kRuns, growth, growth <= kToleranceKb ? "none" : "GROWS");
  return growth <= kToleranceKb ? 0 : 1;
}
