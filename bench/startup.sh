#!/usr/bin/env bash
# Start-up of the program beside a bare Qt 6 window of the same size, and
# beside that window with one line of Persian text, all under one Xvfb, in
# turn, 21 starts each: the time from exec to the window mapped and to the
# window painted in full, as the X server reports them, and the resident
# memory at that moment. Prints medians and ratios to the bare window.
#   bash bench/startup.sh [BUILD_DIR] [STARTS]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}
starts=${2:-21}
watch=$build/bench/startup_watch
program=$build/app/retaining_wall
bare=$build/bench/bare_window
text=$build/bench/text_window

if [ -z "${WALL_BENCH_XVFB:-}" ]; then exec bash bench/with_xvfb.sh bash bench/startup.sh "$@"; fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for ((i = 0; i < starts; i++)); do
  "$watch" "$program" >>"$scratch/program"
  "$watch" "$bare" >>"$scratch/bare"
  "$watch" "$text" >>"$scratch/text"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { awk -v c="$2" '{ print $c }' "$scratch/$1" | median; }

row() {  # name, file: medians, and the ratio of painted to the bare window's
  awk -v name="$1" -v m="$(column "$2" 1)" -v p="$(column "$2" 2)" -v r="$(column "$2" 3)" \
      -v bp="$(column bare 2)" -v br="$(column bare 3)" 'BEGIN {
    printf "  %-22s %7.1f ms  %7.1f ms  %7.1f MB  %5.2f  %+6.1f MB\n", name, m, p, r / 1024, p / bp, (r - br) / 1024
  }'
}
echo "Start-up under Xvfb, medians of $starts starts each, in turn:"
echo "                            mapped     painted    resident  ratio  memory beside the bare window"
row retaining_wall program
row "bare Qt window" bare
row "bare window, one text" text
awk -v p="$(column program 2)" -v bp="$(column bare 2)" -v r="$(column program 3)" -v br="$(column bare 3)" 'BEGIN {
  printf "Targets: painted within 1.5 times the bare window: %s; memory within 15 MB of it: %s\n",
         p / bp <= 1.5 ? "met" : "missed", (r - br) / 1024 <= 15 ? "met" : "missed"
}'
