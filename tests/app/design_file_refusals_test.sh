#!/usr/bin/env bash
# Design files as the program itself opens them: the window refuses a pipe,
# named at start or handed over by a later start, without waiting for a
# writer (and goes on answering later starts); --report and --batch still
# read a pipe and /dev/stdin; and a JSON text that is not JSON as RFC 8259
# writes it (a key twice in two spellings, a raw control character) is
# refused with status 2 and the reason.
#   bash design_file_refusals_test.sh PROGRAM
source "$(dirname "$0")/../shell_test_setup.sh"
window=""
trap '[ -n "$window" ] && kill "$window" 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir -m 700 runtime
# The offscreen platform draws nowhere; the display names the program's
# place among the user's programs, as a desktop session's would.
export QT_QPA_PLATFORM=offscreen DISPLAY=:37 XDG_RUNTIME_DIR=$scratch/runtime
unset WAYLAND_DISPLAY

write_default_design "wall.rwall"
mkfifo pipe.rwall

# The window named a pipe at start: it says so and runs on.
"$program" pipe.rwall >window.out 2>window.err &
window=$!
for ((i = 0; i < 200; i++)); do
  compgen -G "runtime/retaining_wall-*" >/dev/null && break
  kill -0 "$window" 2>/dev/null || fail "the window ended: $(cat window.err)"
  sleep 0.05
done
# Each later start is answered and ends: the pipe handed over, then a file.
for handed in pipe.rwall wall.rwall pipe.rwall wall.rwall; do
  status=0
  timeout 10 "$program" "$handed" 2>later.err || status=$?
  [ "$status" -eq 0 ] || fail "handing $handed over: status $status (124: it hung): $(cat later.err)"
done
kill -0 "$window" 2>/dev/null || fail "the window ended: $(cat window.err)"
kill "$window"
wait "$window" 2>/dev/null || true
window=""

# The commands read what a pipe brings.
status=0
timeout 20 "$program" --report piped.pdf /dev/stdin <wall.rwall 2>err || status=$?
[ "$status" -eq 0 ] && [ "$(head -c 5 piped.pdf)" = "%PDF-" ] ||
  fail "--report from /dev/stdin: status $status: $(cat err)"
printf 'H,gamma,fc,fy,qa,q,Df,phi,mu,k,c\n3,1.7,210,4000,2.4,0,1.2,35,0.6,1,0.2\n' >stations.csv
status=0
cat stations.csv | timeout 20 "$program" --batch /dev/stdin >out 2>err || status=$?
[ "$status" -eq 0 ] && grep -q ',complete,252,' out || fail "--batch from a pipe: status $status: $(cat err)"

# name | the text of "H": "3" changed to | standard error holds
while IFS='|' read -r name replacement want_err; do
  sed "s/\"H\": \"3\"/$replacement/" wall.rwall >broken.rwall
  status=0
  "$program" --report broken.pdf broken.rwall 2>err || status=$?
  [ "$status" -eq 2 ] || fail "$name: status $status, not 2: $(cat err)"
  grep -qF -- "$want_err" err || fail "$name: standard error says '$(cat err)'"
  grep -qF -- "broken.rwall: " err || fail "$name: the design file is not named: $(cat err)"
  [ ! -e broken.pdf ] || fail "$name: a report was written"
  # The exports read the design file as the report does.
  status=0
  "$program" --schedule broken.csv broken.rwall 2>err || status=$?
  [ "$status" -eq 2 ] && grep -qF -- "broken.rwall: " err && grep -qF -- "$want_err" err ||
    fail "$name: --schedule: status $status: $(cat err)"
  [ ! -e broken.csv ] || fail "$name: a schedule was written"
done <<'CASES'
H twice, once escaped|"H": "3", "\\u0048": "4"|«H» در آن دو بار آمده است
fc twice, escaped first|"H": "3", "\\u0066c": "300"|«fc» در آن دو بار آمده است
a raw tab in a text|"H": "3\t"|نویسه کنترلی
a raw NUL in a text|"H": "3\x00"|نویسه کنترلی
a raw escape character|"H": "\x1b3"|نویسه کنترلی
CASES

# A design file over 1 MB (valid JSON, padded with blanks) is refused as too
# large by the commands too, not read as far as the limit and taken.
{ cat wall.rwall; head -c 1048576 /dev/zero | tr '\0' ' '; } >large.rwall
for command in --report --schedule; do
  status=0
  "$program" "$command" large.out large.rwall 2>err || status=$?
  [ "$status" -eq 2 ] && grep -qF -- "بزرگ‌تر از 1 مگابایت" err ||
    fail "$command of a file over 1 MB: status $status: $(cat err)"
  [ ! -e large.out ] || fail "$command of a file over 1 MB: a file was written"
done

echo "PASS: the window refuses a pipe and answers on; the commands read pipes; JSON escapes and control characters; a file over 1 MB"
