#!/usr/bin/env bash
# Builds the fuzzer with clang and runs it from the seeds for a bounded time
# (seconds, default 60). Exits non-zero on any finding; the input that broke
# a rule is left in build-fuzz/findings/ to be copied to fuzz/regressions/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DWALL_BUILD_FUZZ=ON -DWALL_BUILD_UI=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target design_fuzzer

corpus=build-fuzz/corpus
findings=build-fuzz/findings
rm -rf "$corpus" "$findings"
mkdir -p "$corpus" "$findings"
# The corpus grows in a scratch folder; the seeds and regressions stay as committed.
./build-fuzz/fuzz/design_fuzzer -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" fuzz/seeds fuzz/regressions
