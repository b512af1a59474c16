#!/usr/bin/env bash
# What Debian 12's Orca (43) says after a design run started from the
# keyboard: the program runs as a user starts it, on an X server with
# openbox, in a session with a D-Bus bus, Orca speaking through
# speech-dispatcher and espeak-ng (into libao's null device: no sound card
# is needed). Return in the height box designs the wall; Orca's debug log
# must then hold its speech of the verdict, the completion message, as a
# notification, while the focus stays in the box.
#   bash orca_speech_test.sh PROGRAM
# The log stays in $ORCA_LOG when that is set (to read it afterwards).
source "$(dirname "$0")/../shell_test_setup.sh"
for tool in orca speech-dispatcher espeak-ng openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh --all installs it)"; exit 0; }
done
here=$(cd "$(dirname "$0")" && pwd)
log=${ORCA_LOG:-$scratch/orca.log}

cat >"$scratch/session.sh" <<'SESSION'
set -euo pipefail
program=$1 here=$2 log=$3 home=$4
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'default_driver=null\n' >"$HOME/.libao"
printf '%s\n' 'AudioOutputMethod "libao"' 'DefaultModule espeak-ng' \
  'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null
# waitfor PATTERN SECONDS: until the log holds the pattern.
waitfor() {
  for _ in $(seq $(($2 * 10))); do
    grep -a -q -- "$1" "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
/usr/bin/python3 "$here/orca_line_log.py" --replace --debug-file="$log" >"$home/orca.out" 2>&1 &
orca=$!
"$program" >"$home/program.out" 2>&1 &
window=$!
# Orca starts speech-dispatcher, which outlives the session: it is stopped
# by the process id it wrote.
speechd_pid=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
stop() {
  kill -INT $orca 2>/dev/null
  kill $window 2>/dev/null
  wait 2>/dev/null || true
  [ -s "$speechd_pid" ] && kill "$(cat "$speechd_pid")" 2>/dev/null
  return 0
}
trap stop EXIT
waitfor 'Startup complete' 30 || { echo "Orca did not start"; exit 3; }
# Orca has met the focused height box: the keys now reach a window it reads.
waitfor 'SPEECH OUTPUT: .* text\.' 30 || { echo "Orca never spoke the focused box"; exit 3; }
# On a machine under load the first key can come before the window has the
# X server's keyboard: a run it never saw speaks nothing. Up to three runs.
for _ in 1 2 3; do
  xdotool key Return
  waitfor "SPEECH OUTPUT: 'notification " 10 && exit 0
done
echo "no notification was spoken"
exit 4
SESSION

mkdir -p "$scratch/home"
status=0
bash "$here/../../scripts/with_xvfb.sh" bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON LC_ALL=C.UTF-8 \
    dbus-run-session -- bash "$@"; status=$?
  kill $wm; exit $status' session "$scratch/session.sh" "$program" "$here" "$log" "$scratch/home" \
  >"$scratch/session.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "Orca did not speak the verdict (status $status): $(tail -n 3 "$scratch/session.log")"

spoken=$(grep -a "SPEECH OUTPUT: 'notification " "$log" | tail -n 1)
# The completion message's first words, as the message line shows them.
grep -a -q "SPEECH OUTPUT: 'notification طراح" <<<"$spoken" || fail "Orca spoke another notification: $spoken"
echo "PASS: Orca 43 spoke the verdict: ${spoken#*SPEECH OUTPUT: }"
