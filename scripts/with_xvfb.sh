#!/usr/bin/env bash
# Runs a command on a fresh Xvfb of its own and stops the server afterwards
# (the benchmarks, and the tests that need a real X server).
#   bash scripts/with_xvfb.sh COMMAND [ARGS...]
set -euo pipefail

scratch=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
# Xvfb writes its display number once it accepts clients: no waiting by the clock.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
read -r display <"$scratch/display"
mkdir -m 700 "$scratch/runtime"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" WALL_OWN_XVFB=1
"$@"
