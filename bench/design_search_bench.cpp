// The design to current practice of a wall against one check of that wall's
// figures (the batch's check, no formula texts), in the same run: the search
// tries many walls, and its time is told in checks. Target: the median over
// the bench's walls within 20,000 checks, none beyond 100,000. Then a batch
// of designed stations, its resident memory before and after: flat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "bench/floor_benchmarks.h"
#include "bench/resident_memory.h"
#include "design/box_names.h"
#include "design/design_inputs.h"
#include "design/earth_pressure.h"
#include "design_search/design_search.h"
#include "practice_check/practice_check.h"
#include "tests/recording_boxes.h"

namespace {

struct BenchWall {
  const char* name;
  std::vector<std::pair<const char*, const char*>> boxes;
  std::vector<std::pair<const char*, const char*>> data;
};

// Walls as stations have them: the window's defaults (4.2 m), lower and
// higher, with a surcharge, in an earthquake, with water, a key with its
// passive resistance, and some dimensions fixed.
const std::vector<BenchWall>& Walls() {
  static const std::vector<BenchWall> walls{
      {"Defaults", {}, {}},
      {"Low", {{box::kHeight, "1.8"}}, {}},
      {"High", {{box::kHeight, "5"}}, {}},
      {"Surcharge", {{box::kSurcharge, "1.5"}}, {}},
      {"Earthquake", {}, {{"kh", "0.15"}}},
      {"Water", {}, {{"hw", "2"}, {"gamma_sat", "2"}}},
      {"KeyWithPassive", {{box::kBaseFriction, "0.35"}}, {{"passive", "counted"}}},
      {"FixedFooting", {}, {{"t_check_cm", "40"}, {"toe_check_cm", "60"}}},
  };
  return walls;
}

DesignSearchInput InputOf(const BenchWall& wall) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  for (const auto& [box, text] : wall.boxes) boxes.texts[box] = text;
  DesignSearchInput input;
  input.inputs = ReadDesignInputs(boxes, NumberFormat{}).quantities;
  for (const auto& [key, text] : wall.data) input.texts[CheckDatumIndex(key)] = text;
  return input;
}

// The one check the search is told in: the designed wall's own, its figures only.
struct CheckOfWall {
  DesignRecord record;
  CheckDataTexts texts;
  SetDimensions set;
};

CheckOfWall CheckOf(const BenchWall& wall) {
  const DesignSearchInput input = InputOf(wall);
  const DesignResult design = DesignToCurrentPractice(input);
  CheckOfWall check;
  check.record.inputs = input.inputs;
  check.record.q = ReadSurcharge(input.inputs, NumberFormat{}).quantities;
  check.record.pressure.Htot = TotalHeight(input.inputs);
  check.record.pressure.B = 0;
  check.record.pressure.t = 0;
  check.texts = input.texts;
  double SetDimensions::*members[] = {&SetDimensions::B,        &SetDimensions::t,
                                      &SetDimensions::toe,      &SetDimensions::stemTop,
                                      &SetDimensions::stemBase, &SetDimensions::keyDepth,
                                      &SetDimensions::keyWidth};
  for (std::size_t i = 0; i < kDesignDimensionCount; ++i) {
    if (design.free[i]) check.set.*members[i] = design.dimensions[i];
  }
  return check;
}

std::string SearchName(const BenchWall& wall) { return std::string("Search") + wall.name; }
std::string CheckName(const BenchWall& wall) { return std::string("Check") + wall.name; }

// A batch of stations designed with --design: its resident memory after
// the first rows and after all, kB.
void MeasureBatchMemory(long rows) {
  std::string csv = "station,H,gamma,fc,fy,qa,q,Df,phi,mu,k,c\n";
  char row[128];
  for (long i = 0; i < rows; ++i) {
    std::snprintf(row, sizeof row, "%ld,%.2f,1.7,210,4000,2.4,0,1.2,35,0.6,1,0.2\n", i,
                  1.5 + static_cast<double>(i % 10) * 0.1);
    csv += row;
  }
  BatchOptions options;
  options.design = true;
  const auto run = [&](long count) {
    std::string part = csv.substr(0, csv.find('\n') + 1);
    std::size_t at = part.size();
    for (long i = 0; i < count; ++i) {
      const std::size_t end = csv.find('\n', at) + 1;
      part += csv.substr(at, end - at);
      at = end;
    }
    std::istringstream in(part);
    std::ostringstream out;
    BatchFailure failure;
    RunBatch(in, out, options, failure);
  };
  run(rows / 10);
  const long first = ResidentKilobytes();
  run(rows);
  const long all = ResidentKilobytes();
  std::printf(
      "\nResident memory over a designed batch: %ld kB after %ld rows, %ld kB after %ld "
      "(target: flat)\n",
      first, rows / 10, all, rows);
}

}  // namespace

int main(int argc, char** argv) {
  for (const BenchWall& wall : Walls()) {
    benchmark::RegisterBenchmark(SearchName(wall).c_str(), [&wall](benchmark::State& state) {
      const DesignSearchInput input = InputOf(wall);
      for (auto _ : state) benchmark::DoNotOptimize(DesignToCurrentPractice(input));
    });
    benchmark::RegisterBenchmark(CheckName(wall).c_str(), [&wall](benchmark::State& state) {
      const CheckOfWall check = CheckOf(wall);
      for (auto _ : state) {
        benchmark::DoNotOptimize(CheckToCurrentPractice(check.record, check.texts, check.set,
                                                        NumberFormat{}, CheckFormulas::Omitted));
      }
    });
  }
  // A run narrowed to some benchmarks (to profile one search) skips the batch's memory.
  bool filtered = false;
  for (int i = 1; i < argc; ++i)
    filtered = filtered || std::string(argv[i]).rfind("--benchmark_filter", 0) == 0;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf(
      "\nThe search against one check of the designed wall's figures (target: median within "
      "20000, none beyond 100000):\n");
  std::vector<double> ratios;
  for (const BenchWall& wall : Walls()) {
    const double search = reporter.Time(SearchName(wall));
    const double check = reporter.Time(CheckName(wall));
    if (!(search > 0 && check > 0)) continue;
    const DesignResult result = DesignToCurrentPractice(InputOf(wall));
    ratios.push_back(search / check);
    std::printf("  %-22s %9.0f  (%ld walls checked, %s)\n", SearchName(wall).c_str(),
                search / check, result.wallsChecked,
                std::string(DesignOutcomeWord(result.outcome)).c_str());
  }
  if (!ratios.empty()) {
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    std::printf("  median %.0f, largest %.0f\n", median, ratios.back());
  }
  if (!filtered) MeasureBatchMemory(200);
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
