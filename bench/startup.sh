#!/usr/bin/env bash
# Start-up of the program beside a bare Qt 6 window of the same size, both
# under one Xvfb, alternating, 21 starts each: the time from exec to the
# window mapped and to the window painted in full, as the X server reports
# them, and the resident memory at that moment. Prints medians and ratios.
#   bash bench/startup.sh [BUILD_DIR] [STARTS]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}
starts=${2:-21}
watch=$build/bench/startup_watch
program=$build/app/retaining_wall
bare=$build/bench/bare_window

if [ -z "${WALL_BENCH_XVFB:-}" ]; then exec bash bench/with_xvfb.sh bash bench/startup.sh "$@"; fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for ((i = 0; i < starts; i++)); do
  "$watch" "$program" >>"$scratch/program"
  "$watch" "$bare" >>"$scratch/bare"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { awk -v c="$2" '{ print $c }' "$scratch/$1" | median; }

program_map=$(column program 1) program_paint=$(column program 2) program_rss=$(column program 3)
bare_map=$(column bare 1) bare_paint=$(column bare 2) bare_rss=$(column bare 3)
awk -v n="$starts" -v pm="$program_map" -v pp="$program_paint" -v pr="$program_rss" \
    -v bm="$bare_map" -v bp="$bare_paint" -v br="$bare_rss" 'BEGIN {
  printf "Start-up under Xvfb, medians of %d starts each, alternating:\n", n
  printf "                    mapped     painted    resident\n"
  printf "  retaining_wall  %7.1f ms  %7.1f ms  %7.1f MB\n", pm, pp, pr / 1024
  printf "  bare Qt window  %7.1f ms  %7.1f ms  %7.1f MB\n", bm, bp, br / 1024
  printf "  ratio painted %.2f (target 1.5: %s), mapped %.2f\n", pp / bp, pp / bp <= 1.5 ? "met" : "missed", pm / bm
  printf "  resident memory %+.1f MB beside the bare window (target 15 MB: %s)\n", (pr - br) / 1024, (pr - br) / 1024 <= 15 ? "met" : "missed"
}'
