#!/usr/bin/env bash
# The exit status of each command line, and of help and the version when
# standard output cannot take them (a full disk, a closed output), as a
# script sees it: 0 only when the text or the results were written.
#   bash command_line_status_test.sh PROGRAM
source "$(dirname "$0")/../shell_test_setup.sh"
cd "$scratch"
printf 'H,gamma,fc,fy,qa,q,Df,phi,mu,k,c\n3,1.7,210,4000,2.4,0,1.2,35,0.6,1,0.2\n' >s.csv

# arguments | standard output: a file, /dev/full or closed | status | standard error holds
while IFS='|' read -r arguments output want_status want_err; do
  status=0
  # shellcheck disable=SC2086
  case $output in
    file) env -u DISPLAY -u WAYLAND_DISPLAY "$program" $arguments >out 2>err || status=$? ;;
    full) env -u DISPLAY -u WAYLAND_DISPLAY "$program" $arguments >/dev/full 2>err || status=$? ;;
    closed) env -u DISPLAY -u WAYLAND_DISPLAY "$program" $arguments >&- 2>err || status=$? ;;
  esac
  [ "$status" -eq "$want_status" ] ||
    fail "$arguments ($output): status $status, not $want_status: $(cat err)"
  if [ -n "$want_err" ]; then
    grep -qF -- "$want_err" err || fail "$arguments ($output): standard error says '$(cat err)'"
  else
    [ ! -s err ] || fail "$arguments ($output): standard error says '$(cat err)'"
  fi
done <<'CASES'
--version|file|0|
--help|file|0|
--version|full|2|standard output cannot be written
--help|full|2|standard output cannot be written
--version|closed|2|standard output cannot be written
--help|closed|2|standard output cannot be written
--batch s.csv|full|2|the results cannot be written
--version extra|file|2|--version takes no other argument
--help wall.rwall|file|2|--help takes no other argument
--report a.pdf --report b.pdf wall.rwall|file|2|--report is given more than once
--batch s.csv --batch s.csv|file|2|--batch is given more than once
--batch s.csv --output a.csv --output=b.csv|file|2|--output is given more than once
--batch s.csv --output=|file|2|--output needs a file name
CASES
[ ! -e a.csv ] && [ ! -e b.csv ] && [ ! -e a.pdf ] && [ ! -e b.pdf ] || fail "a refused command wrote a file"

echo "PASS: the status of each command line, and of help and the version on a full or closed output"
