#!/usr/bin/env bash
# Sets everything up, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build -j "$(nproc)" --target retaining_wall
exec ./build/app/retaining_wall "$@"
