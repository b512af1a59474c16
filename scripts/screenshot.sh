#!/usr/bin/env bash
# Makes docs/screenshot.png, the main window after a design run on its
# defaults, on an X server of its own (Xvfb, no window manager: the window
# is frameless, so it looks as on a desktop).
#   bash scripts/screenshot.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}

bash scripts/setup.sh --all
command -v import >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends imagemagick
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target retaining_wall >/dev/null

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill "$program" "$xvfb" 2>/dev/null || true; rm -rf "$runtime"' EXIT
sleep 1
DISPLAY=$display XDG_RUNTIME_DIR=$runtime LANG=C.UTF-8 ./build/app/retaining_wall &
program=$!
window=$(DISPLAY=$display xdotool search --sync --onlyvisible --pid "$program" | head -n 1)
sleep 1
# A click on the design button (Command1, at 928,104 px, 113 by 27 in the
# window), then a moment for the results to be painted.
DISPLAY=$display xdotool mousemove --window "$window" 984 117 click 1
sleep 1
mkdir -p "$(dirname "$out")"
DISPLAY=$display import -window "$window" "$out"
echo "$out"
