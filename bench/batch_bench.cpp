// A table of a million stations against what it cannot do without: one
// complete design run per row (the design benchmark's own), plus reading
// and writing the same CSV without designing. The ratio says what the
// batch adds to those two; the batch with --check, which checks each wall
// to current practice too, is set against the same floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/csv_reader.h"
#include "batch/csv_writer.h"
#include "bench/floor_benchmarks.h"
#include "bench/map_boxes.h"
#include "bench/resident_memory.h"
#include "bench/scenarios.h"
#include "design/design_run.h"

namespace {

constexpr long kRows = 1000000;

// The stations: the window's defaults, each row its own station name and a
// height between 3 and 3.09 m, every one a complete design.
const std::string& Stations() {
  static const std::string csv = [] {
    std::string text = "station,H,gamma,fc,fy,qa,q,Df,phi,mu,k,c,note\n";
    text.reserve(static_cast<std::size_t>(kRows) * 64);
    char row[128];
    for (long i = 0; i < kRows; ++i) {
      std::snprintf(row, sizeof row, "%ld+%03ld,3.0%ld,1.7,210,4000,2.4,0,1.2,35,0.6,1,0.2,wall\n",
                    i / 1000, i % 1000, i % 10);
      text += row;
    }
    return text;
  }();
  return csv;
}

// Reads a string in place, without a copy.
class MemoryInput : public std::streambuf {
 public:
  explicit MemoryInput(const std::string& text) {
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
  }
};

// Takes every byte and keeps only their number.
class CountingOutput : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    bytes += static_cast<std::size_t>(count);
    return count;
  }
  int_type overflow(int_type c) override {
    ++bytes;
    return c;
  }
};

void RunTable(benchmark::State& state, const BatchOptions& options) {
  for (auto _ : state) {
    MemoryInput input(Stations());
    CountingOutput output;
    std::istream in(&input);
    std::ostream out(&output);
    BatchFailure failure;
    if (!RunBatch(in, out, options, failure)) state.SkipWithError(failure.problem.c_str());
    benchmark::DoNotOptimize(output.bytes);
  }
}

void BatchOfStations(benchmark::State& state) { RunTable(state, BatchOptions{}); }

// With --check: every wall of the table is also checked to current practice
// at its defaults (no column of the check's data).
void BatchOfStationsChecked(benchmark::State& state) {
  BatchOptions options;
  options.check = true;
  RunTable(state, options);
}

// Every record read and written back, nothing designed.
void ReadAndWriteTheSameCsv(benchmark::State& state) {
  for (auto _ : state) {
    MemoryInput input(Stations());
    CountingOutput output;
    std::istream in(&input);
    std::ostream out(&output);
    CsvReader reader(in);
    std::vector<std::string> cells;
    std::string line;
    while (reader.Next(cells) == CsvReader::Status::Record) {
      line.clear();
      for (const std::string& cell : cells) {
        AppendCsvCell(line, cell);
        line.push_back(',');
      }
      line.back() = '\n';
      out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
    benchmark::DoNotOptimize(output.bytes);
  }
}

void CompleteDesignRun(benchmark::State& state) {
  const Scenario& complete = Scenarios().front();
  MapBoxes boxes(StartTexts(complete), complete.selectedIndex);
  const NumberFormat format;
  for (auto _ : state) {
    RunDesign(boxes, format);
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  Stations();
  benchmark::RegisterBenchmark("BatchOfStations", BatchOfStations)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("BatchOfStationsChecked", BatchOfStationsChecked)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("ReadAndWriteTheSameCsv", ReadAndWriteTheSameCsv)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("CompleteDesignRun", CompleteDesignRun);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double batch = reporter.Time("BatchOfStations") / kRows;
  const double checked = reporter.Time("BatchOfStationsChecked") / kRows;
  const double floor = reporter.Time("ReadAndWriteTheSameCsv") / kRows;
  const double run = reporter.Time("CompleteDesignRun");
  // Times are in each benchmark's own unit: milliseconds for the tables,
  // nanoseconds for the run.
  const double batchNs = batch * 1e6;
  const double floorNs = floor * 1e6;
  std::printf("\nPer row: batch %.0f ns, design run %.0f ns, CSV floor %.0f ns\n", batchNs, run,
              floorNs);
  if (batchNs > 0 && run > 0 && floorNs > 0) {
    std::printf("Ratio to a design run plus the CSV floor: %.2f (target: within 1.5)\n",
                batchNs / (run + floorNs));
  }
  const double checkedNs = checked * 1e6;
  if (checkedNs > 0 && run > 0 && floorNs > 0) {
    std::printf(
        "With --check: %.0f ns a row, %.2f times a design run plus the CSV floor "
        "(target: within 2.5)\n",
        checkedNs, checkedNs / (run + floorNs));
  }
  // Memory: a table of a thousand rows against the whole million, both
  // read from memory already held; the growth is what the rows cost.
  const auto residentAfter = [](const std::string& csv) {
    MemoryInput input(csv);
    CountingOutput output;
    std::istream in(&input);
    std::ostream out(&output);
    BatchFailure failure;
    RunBatch(in, out, BatchOptions{}, failure);
    return ResidentKilobytes();
  };
  const std::string& all = Stations();
  std::size_t thousandEnd = 0;
  for (int lines = 0; lines < 1001; ++lines) thousandEnd = all.find('\n', thousandEnd) + 1;
  const std::string thousand = all.substr(0, thousandEnd);
  const long small = residentAfter(thousand);
  const long large = residentAfter(all);
  std::printf(
      "Resident memory after a thousand rows %ld kB, after a million %ld kB (target: no growth)\n",
      small, large);
  benchmark::Shutdown();
  return 0;
}
