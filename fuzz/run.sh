#!/usr/bin/env bash
# Builds the fuzzer with clang and runs it from the seeds for a bounded time
# (seconds, default 60). Exits non-zero on any finding; the input that broke
# a rule is left in build-fuzz/findings/ to be copied to fuzz/regressions/.
# The fuzzer's progress goes to build-fuzz/fuzz.log, printed only on a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DWALL_BUILD_FUZZ=ON -DWALL_BUILD_UI=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target design_fuzzer >/dev/null

corpus=build-fuzz/corpus
findings=build-fuzz/findings
rm -rf "$corpus" "$findings"
mkdir -p "$corpus" "$findings"
# The corpus grows in a scratch folder; the seeds and regressions stay as committed.
log=build-fuzz/fuzz.log
if ! ./build-fuzz/fuzz/design_fuzzer -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" fuzz/seeds fuzz/regressions >"$log" 2>&1; then
  cat "$log"
  echo "fuzzing: a finding; the input is in $findings/" >&2
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzzing: ${runs:-?} runs in ${seconds} s, no finding"
