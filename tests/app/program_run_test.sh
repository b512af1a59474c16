#!/usr/bin/env bash
# The program as started from a shell: what runs without a display, the one
# line it prints when the window has nowhere to go, and the window under a
# Wayland session, which it opens through XWayland (here an Xvfb) centred
# on the screen.
#   bash program_run_test.sh PROGRAM VERSION
source "$(dirname "$0")/../shell_test_setup.sh"
version=$2

xvfb=""
window=""
trap '[ -n "$window" ] && kill "$window" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT

# run NAME ARGS...: runs the program without any display, its status in
# $status, its output in $scratch/NAME.out and .err.
run() {
  local name=$1
  shift
  status=0
  # A runtime folder of its own: a program the user runs is not handed these starts.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$scratch" \
    "$program" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err" || status=$?
}

run version --version
[ "$status" -eq 0 ] || fail "--version exited $status"
[ "$(head -n 1 "$scratch/version.out")" = "retaining_wall $version" ] ||
  fail "--version printed '$(cat "$scratch/version.out")'"

run help --help
[ "$status" -eq 0 ] || fail "--help exited $status"
for word in --report --batch --output --smallest-k DESIGN_FILE; do
  grep -q -- "$word" "$scratch/help.out" || fail "--help does not list $word"
done

run window
[ "$status" -eq 1 ] || fail "the window without a display exited $status, not 1"
[ "$(wc -l <"$scratch/window.err")" -eq 1 ] || fail "not one line: $(cat "$scratch/window.err")"
grep -q "no display" "$scratch/window.err" || fail "says: $(cat "$scratch/window.err")"
[ ! -s "$scratch/window.out" ] || fail "printed on standard output: $(cat "$scratch/window.out")"

run mistake --frobnicate
[ "$status" -eq 2 ] || fail "an unknown option exited $status, not 2"
grep -q "frobnicate" "$scratch/mistake.err" || fail "the unknown option is not named"

# The report and the batch need no display. A design file of the window's
# defaults, with the point as decimal mark.
write_default_design "$scratch/wall.rwall"
run report --report "$scratch/out.pdf" "$scratch/wall.rwall"
[ "$status" -eq 0 ] || fail "--report exited $status: $(cat "$scratch/report.err")"
[ ! -s "$scratch/report.err" ] || fail "--report said: $(cat "$scratch/report.err")"
[ "$(head -c 5 "$scratch/out.pdf")" = "%PDF-" ] || fail "--report wrote no PDF"
pdftotext "$scratch/out.pdf" "$scratch/out.txt"
grep -q 252cm "$scratch/out.txt" || fail "the report lacks the footing width"
# Started from cron, with no session: neither the report nor an export
# says more than its own problems.
for output in out2.pdf out.csv out.svg; do
  case $output in
    *.pdf) option=--report ;;
    *.csv) option=--schedule ;;
    *.svg) option=--svg ;;
  esac
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR \
    "$program" "$option" "$scratch/$output" "$scratch/wall.rwall" >"$scratch/cron.out" 2>"$scratch/cron.err" ||
    status=$?
  [ "$status" -eq 0 ] || fail "$option without a session exited $status: $(cat "$scratch/cron.err")"
  [ ! -s "$scratch/cron.err" ] || fail "$option without a session said: $(cat "$scratch/cron.err")"
done
# The project fields of a version 2 file go into every page's header and
# the sign-off.
cat >"$scratch/project.rwall" <<DESIGN
{
    "format": "retaining-wall-design",
    "version": 2,
    "program_version": "1.1.0",
    "inputs": {"H": "3", "gamma": "1.7", "fc": "210", "fy": "4000", "qa": "2.4", "q": "0",
               "Df": "1.2", "phi": "35", "mu": "0.6", "k": "1", "c": "0.2", "AsReq": "5"},
    "bar_diameter_mm": null,
    "project": {"project": "Northway", "wall": "Station-12", "designer": "Designer-Ahmadi",
                "checker": "Checker-Rezaei", "revision": "rev-C", "note": ""},
    "check": {
              "B_check_cm": "", "t_check_cm": "", "toe_check_cm": "", "stem_top_cm": "",
              "stem_base_cm": "", "key_depth_cm": "", "key_width_cm": "", "beta": "",
              "backfill_cohesion": "", "passive": "", "phi_foundation": "",
              "gamma_foundation": "", "FS_overturning_min": "", "FS_sliding_min": "", "kh":
              "", "kv": "", "hw": "", "gamma_sat": "", "FS_overturning_seismic_min": "",
              "FS_sliding_seismic_min": "", "qa_seismic_factor": ""
    }
}
DESIGN
run report_project --report "$scratch/project.pdf" "$scratch/project.rwall"
[ "$status" -eq 0 ] || fail "--report of a version 2 file exited $status: $(cat "$scratch/report_project.err")"
pages=$(pdfinfo "$scratch/project.pdf" | sed -n 's/^Pages: *//p')
for page in $(seq 1 "$pages"); do
  pdftotext -f "$page" -l "$page" "$scratch/project.pdf" "$scratch/page.txt"
  grep -q Northway "$scratch/page.txt" && grep -q rev-C "$scratch/page.txt" ||
    fail "page $page of the report lacks the project's header"
done
grep -q Checker-Rezaei "$scratch/page.txt" && grep -q Designer-Ahmadi "$scratch/page.txt" ||
  fail "the last page's sign-off lacks the designer and the checker"
run report_missing --report "$scratch/none.pdf" "$scratch/nowhere.rwall"
[ "$status" -eq 2 ] || fail "--report of a missing design exited $status"
grep -q nowhere.rwall "$scratch/report_missing.err" || fail "the missing design is not named"
[ ! -e "$scratch/none.pdf" ] || fail "a report of nothing was left behind"
run report_nowhere --report "$scratch/nowhere/out.pdf" "$scratch/wall.rwall"
[ "$status" -eq 2 ] || fail "--report into a missing folder exited $status"
grep -q out.pdf "$scratch/report_nowhere.err" || fail "the report's file is not named"
# The report never takes the place of what it is written over by mistake:
# the design file itself is refused, and a pipe stays a pipe.
cp "$scratch/wall.rwall" "$scratch/same.rwall"
run report_same --report "$scratch/same.rwall" "$scratch/same.rwall"
[ "$status" -eq 2 ] && grep -q "design file itself" "$scratch/report_same.err" ||
  fail "--report over its design exited $status: $(cat "$scratch/report_same.err")"
cmp -s "$scratch/wall.rwall" "$scratch/same.rwall" || fail "the design file was changed"
mkfifo "$scratch/pipe.pdf"
timeout 20 cat "$scratch/pipe.pdf" >"$scratch/piped.pdf" &
run report_pipe --report "$scratch/pipe.pdf" "$scratch/wall.rwall"
wait
[ "$status" -eq 0 ] && [ -p "$scratch/pipe.pdf" ] ||
  fail "--report into a pipe exited $status: $(cat "$scratch/report_pipe.err")"
[ "$(head -c 5 "$scratch/piped.pdf")" = "%PDF-" ] || fail "the pipe carried no PDF"
printf 'H,gamma,fc,fy,qa,q,Df,phi,mu,k,c\n3,1.7,210,4000,2.4,0,1.2,35,0.6,1,0.2\n' >"$scratch/stations.csv"
run batch --batch "$scratch/stations.csv"
[ "$status" -eq 0 ] || fail "--batch exited $status: $(cat "$scratch/batch.err")"
grep -q ',complete,252,42,126,84,3.63,' "$scratch/batch.out" || fail "--batch printed $(cat "$scratch/batch.out")"

# A Wayland session with XWayland: the program asks for xcb itself. Left to
# itself Qt would try its Wayland plugin first (and, where that is not
# installed, say so on standard error before it falls back to xcb).
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
read -r display <"$scratch/display"
mkdir -m 700 "$scratch/runtime"
# wait_for_window GEOMETRY: waits for a top-level window of that size and
# place (as xwininfo writes it) while the program runs.
wait_for_window() {
  for ((i = 0; i < 200; i++)); do
    DISPLAY=":$display" xwininfo -root -children 2>/dev/null | grep -q "$1" && return 0
    kill -0 "$window" 2>/dev/null || fail "the window ended: $(cat "$scratch/window.err")"
    sleep 0.05
  done
  DISPLAY=":$display" xwininfo -root -children >&2 || true
  fail "no window $1: $(cat "$scratch/window.err")"
}
stop_window() {
  kill "$window" 2>/dev/null || true
  wait "$window" 2>/dev/null || true
  window=""
}

# 1065 x 649 pixels centred on 1280 x 1024: at 107, 187.
env -u QT_QPA_PLATFORM DISPLAY=":$display" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-none \
  XDG_RUNTIME_DIR="$scratch/runtime" "$program" >"$scratch/window.out" 2>"$scratch/window.err" &
window=$!
wait_for_window '1065x649+107+187'
! grep -qi wayland "$scratch/window.err" || fail "Qt was left to try Wayland: $(cat "$scratch/window.err")"
# A second start from a launcher on the same display (its screen number
# aside) hands over its startup notification: the running window ends it
# with the protocol's messages to the root window, and the start ends.
DISPLAY=":$display" xev -root -event property >"$scratch/xev.out" 2>&1 &
xev=$!
sleep 0.3
status=0
env -u QT_QPA_PLATFORM DISPLAY=":$display.0" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-none \
  XDG_RUNTIME_DIR="$scratch/runtime" DESKTOP_STARTUP_ID="launcher-1_TIME100" \
  timeout 10 "$program" >/dev/null 2>"$scratch/second.err" || status=$?
[ "$status" -eq 0 ] || fail "the second start exited $status: $(cat "$scratch/second.err")"
for ((i = 0; i < 100; i++)); do
  grep -q _NET_STARTUP_INFO_BEGIN "$scratch/xev.out" && break
  sleep 0.05
done
kill "$xev"
grep -q "(_NET_STARTUP_INFO_BEGIN)" "$scratch/xev.out" && grep -q "(_NET_STARTUP_INFO)" "$scratch/xev.out" ||
  fail "the startup notification was not ended: $(cat "$scratch/xev.out")"
stop_window

# At twice the scale the window, 2130 x 1298 screen pixels as laid out,
# outgrows the screen of 1280 x 1024 (640 x 512 at the scale): it is laid
# out at 640 / 1065 of its size, 640 x 390 (649 x 0.601), and centred,
# (512 - 390) / 2 = 61 from the top: 1280 x 780 at 0, 122 on the screen.
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 DISPLAY=":$display" XDG_RUNTIME_DIR="$scratch/runtime" \
  "$program" >"$scratch/window.out" 2>"$scratch/window.err" &
window=$!
wait_for_window '1280x780+0+122'
stop_window

echo "PASS: help, version, mistakes, the report and the batch without a display; the window centred through XWayland, its startup notification ended for a second start, and laid out smaller to fit at twice the scale"
