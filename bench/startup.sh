#!/usr/bin/env bash
# Start-up of the program beside a bare Qt 6 window of the same size, and
# beside that window with one line of Persian text, all under one Xvfb,
# interleaved in a random order, 21 starts each, in two ways: without a
# D-Bus session bus (as a bare server has none, so Qt tries to launch one)
# and with one, as a desktop has, under dbus-run-session. Each start is timed from exec to the window
# mapped and to the window painted in full, as the X server reports them,
# with the resident memory at that moment. Prints medians and the ratios to
# the bare window of the same way. A start that is not painted within the
# watcher's deadline is counted as late and left out of the medians.
#   bash bench/startup.sh [BUILD_DIR] [STARTS]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}
starts=${2:-21}
watch=$build/bench/startup_watch
program=$build/app/retaining_wall
bare=$build/bench/bare_window
text=$build/bench/text_window

if [ -z "${WALL_OWN_XVFB:-}" ]; then exec bash scripts/with_xvfb.sh bash bench/startup.sh "$@"; fi
if [ -z "${WALL_BENCH_BUS:-}" ]; then
  exec dbus-run-session -- env WALL_BENCH_BUS=1 bash bench/startup.sh "$@"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# watch FILE [with|without] PROGRAM: one start, its figures appended to FILE.
watch() {
  local file=$1 way=$2 figures
  shift 2
  local bus=()
  [ "$way" = without ] && bus=(env -u DBUS_SESSION_BUS_ADDRESS)
  if figures=$("${bus[@]}" "$watch" "$@"); then
    echo "$figures" >>"$scratch/$file"
  else
    echo "${figures:-failed}" >>"$scratch/$file.late"
  fi
}

# In a new order each round: a start's place in the round was seen to move
# its median by over a millisecond.
for ((i = 0; i < starts; i++)); do
  for way in without with; do
    for name in $(printf '%s\n' program bare text | shuf); do
      case $name in
        program) watch "program-$way" $way "$program" ;;
        bare) watch "bare-$way" $way "$bare" ;;
        text) watch "text-$way" $way "$text" ;;
      esac
    done
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { awk -v c="$2" '{ print $c }' "$scratch/$1" | median; }
late() { [ -f "$scratch/$1.late" ] && wc -l <"$scratch/$1.late" || echo 0; }

row() {  # name, file, way: medians, and the ratio of painted to the bare window's
  local file=$2-$3
  awk -v name="$1" -v m="$(column "$file" 1)" -v p="$(column "$file" 2)" -v r="$(column "$file" 3)" \
      -v bp="$(column "bare-$3" 2)" -v br="$(column "bare-$3" 3)" -v late="$(late "$file")" 'BEGIN {
    printf "  %-22s %7.1f ms  %7.1f ms  %7.1f MB  %5.2f  %+6.1f MB  %d late\n", name, m, p, r / 1024, p / bp, (r - br) / 1024, late
  }'
}
ratio() { awk -v p="$(column "program-$1" 2)" -v bp="$(column "bare-$1" 2)" 'BEGIN { print p / bp }'; }
for way in without with; do
  echo "Start-up under Xvfb $way a D-Bus session bus, medians of $starts starts each, interleaved:"
  echo "                            mapped     painted    resident  ratio  memory beside the bare window"
  row retaining_wall program $way
  row "bare Qt window" bare $way
  row "bare window, one text" text $way
done
awk -v without="$(ratio without)" -v with="$(ratio with)" \
    -v r="$(column program-without 3)" -v br="$(column bare-without 3)" 'BEGIN {
  printf "Targets: painted within 1.3 times the bare window without a bus (%.2f): %s; within 1.4 with one (%.2f): %s; memory within 15 MB of it: %s\n",
         without, without <= 1.3 ? "met" : "missed", with, with <= 1.4 ? "met" : "missed",
         (r - br) / 1024 <= 15 ? "met" : "missed"
}'
