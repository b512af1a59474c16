#!/usr/bin/env bash
# Sets everything up, builds, and runs every test. Exits non-zero on any failure;
# each step prints one line, its whole output only when it fails, and the last
# line says what ran.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-logs

# step NAME COMMAND...: runs the command with its output in build-logs/NAME.log.
step() {
  local name=$1
  shift
  if ! "$@" >"build-logs/$name.log" 2>&1; then
    cat "build-logs/$name.log"
    echo "FAILED: $name (log: build-logs/$name.log)" >&2
    exit 1
  fi
  # One line of what it did: ctest's count of passed tests, or the last line.
  grep -E 'tests passed' "build-logs/$name.log" || tail -n 1 "build-logs/$name.log"
}

step setup bash scripts/setup.sh --all
step format bash scripts/check_format.sh

jobs=$(nproc)
step configure cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
step build cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen step tests ctest --test-dir build --output-on-failure -j "$jobs"

# The core tests again, under AddressSanitizer and UndefinedBehaviorSanitizer:
# a build of their own without the windows; any report fails the test.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
step configure-asan cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWALL_BUILD_UI=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
step build-asan cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 step tests-asan ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The Debian package, built as scripts/package.sh builds it, checked by
# lintian, desktop-file-validate and appstreamcli, and its unpacked copy run
# without a display; then built again, in a second folder and twice there,
# to the same bytes.
step package bash scripts/package.sh build-package
step package-checks bash -c 'bash tests/package/check_package.sh build-package &&
  bash tests/package/reproducible_package.sh build-package'

# The fuzzer, for about a minute from its seeds; a finding fails the run.
step fuzz bash fuzz/run.sh 60

echo "all passed: format check, build, tests, tests under ASan+UBSan, the Debian package and its checks (reproducible too), 60 s of fuzzing"
