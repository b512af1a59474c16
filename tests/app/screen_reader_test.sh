#!/usr/bin/env bash
# The window as a screen reader finds it when the program is started as a
# user starts it: on an X server, in a session with a D-Bus bus and the
# AT-SPI registry, a screen reader having said it runs (as Orca does). The
# program connects to the session bus while it makes its window; the bridge
# must still register the application and expose the window, its boxes,
# its buttons (which the window's static layer paints while they are up)
# and the list, and nothing a screen reader cannot name.
#   bash screen_reader_test.sh PROGRAM
source "$(dirname "$0")/../shell_test_setup.sh"

cat >"$scratch/session.sh" <<'SESSION'
set -euo pipefail
program=$1 tree=$2 out=$3
# What Orca does when it starts: the bus launcher comes up on demand and
# the status says a screen reader is running.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' >/dev/null
"$program" &
window=$!
status=0
/usr/bin/python3 "$tree" "$window" >"$out" || status=$?
kill "$window"
wait "$window" 2>/dev/null || true
exit "$status"
SESSION

status=0
bash "$(dirname "$0")/../../scripts/with_xvfb.sh" \
  env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON LC_ALL=C.UTF-8 \
  dbus-run-session -- bash "$scratch/session.sh" "$program" "$(dirname "$0")/screen_reader_tree.py" \
  "$scratch/tree.txt" >"$scratch/session.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "no window of the program reached the screen reader: $(tail -n 5 "$scratch/session.log")"

count() { grep -c "^$1|" "$scratch/tree.txt" || true; }
[ "$(count frame)" -eq 1 ] || fail "$(count frame) windows, not one"
# Command1, 2, 3, 4 and 6; Command5 is a banner and reads as a label.
[ "$(count 'push button')" -eq 5 ] || fail "$(count 'push button') buttons, not five"
if grep '^push button|$' "$scratch/tree.txt" >/dev/null; then fail "a button without a name"; fi
# The 12 inputs and the result boxes.
[ "$(count text)" -ge 40 ] || fail "$(count text) boxes"
[ "$(count list)" -eq 1 ] || fail "$(count list) lists, not the diameters' one"
[ "$(count label)" -ge 15 ] || fail "$(count label) labels"
# The focus rings and the unit-slip marks are marks on their controls, not
# objects of their own with neither name nor meaning.
[ "$(count filler)" -eq 0 ] || fail "$(count filler) nameless fillers in the tree"
# The figures drawn on the wall's section are part of the picture.
for mark in 30 q Ld; do
  if grep -x "label|$mark" "$scratch/tree.txt" >/dev/null; then fail "the drawing's \"$mark\" is read"; fi
done
echo "PASS: the window, 5 buttons, $(count text) boxes and $(count label) labels reach the screen reader"
