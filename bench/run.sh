#!/usr/bin/env bash
# Builds and runs every benchmark: the engine against its floors, start-up and
# a click against a bare Qt window, and the soak. Each prints its own ratios.
#   bash bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh --all
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWALL_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target retaining_wall design_bench check_bench design_search_bench batch_bench window_boxes_bench \
  bare_window text_window startup_watch interaction_bench details_bench soak window_soak

echo "== The engine against its floors"
./build-bench/bench/design_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_color=false
bash scripts/with_xvfb.sh ./build-bench/bench/window_boxes_bench \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_color=false
echo "== The check to current practice against a design run"
./build-bench/bench/check_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_color=false
echo "== The design to current practice against one check"
./build-bench/bench/design_search_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_color=false
echo "== A million stations against a design run and the CSV floor"
./build-bench/bench/batch_bench --benchmark_color=false
echo "== Start-up"
bash bench/startup.sh build-bench 21
echo "== Interaction"
bash scripts/with_xvfb.sh ./build-bench/bench/interaction_bench
bash scripts/with_xvfb.sh ./build-bench/bench/details_bench
echo "== Soak"
./build-bench/bench/soak
bash scripts/with_xvfb.sh ./build-bench/bench/window_soak
