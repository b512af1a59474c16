#!/usr/bin/env bash
# --report where the disk cannot take the whole PDF: under a limit on file
# sizes (SIGXFSZ ignored, so that the write fails rather than the program
# dies) and on a small tmpfs. The earlier report stays as it was and the
# status is 2, wherever the write is cut short, the last buffer included.
#   bash report_full_disk_test.sh PROGRAM
source "$(dirname "$0")/../shell_test_setup.sh"
cd "$scratch"

write_default_design "wall.rwall"
export QT_QPA_PLATFORM=offscreen
"$program" --report whole.pdf wall.rwall || fail "the report without a limit failed"
size=$(stat -c %s whole.pdf)
echo "the earlier report" >earlier.pdf

# blocks (of 1024 bytes, as ulimit -f counts) | what the limit cuts
last_block=$(((size - 1) / 1024))
while IFS='|' read -r blocks name; do
  cp earlier.pdf out.pdf
  status=0
  (trap '' XFSZ && ulimit -f "$blocks" && exec "$program" --report out.pdf wall.rwall) 2>err ||
    status=$?
  [ "$status" -eq 2 ] || fail "$name: status $status, not 2: $(cat err)"
  cmp -s earlier.pdf out.pdf || fail "$name: the earlier report was replaced"
  grep -q out.pdf err || fail "$name: the report's file is not named: $(cat err)"
  ! ls .out.pdf* out.pdf.* >/dev/null 2>&1 || fail "$name: a partial file was left"
done <<CASES
$last_block|the last buffer, $((size - last_block * 1024)) bytes short
8|the first buffers
CASES

# A tmpfs with room for the earlier report and all but one page of the new.
pages=$(((size + 4095) / 4096))
tmpfs_kb=$(((2 * pages - 1) * 4))
mkdir small
if ! unshare --mount --map-root-user true 2>/dev/null; then
  echo "SKIP: the tmpfs case: a mount namespace cannot be had here (unshare refused)"
else
  status=0
  unshare --mount --map-root-user bash -c '
    set -e
    mount -t tmpfs -o size='"$tmpfs_kb"'k tmpfs small 2>/dev/null ||
      { echo mount-refused; exit 77; }
    cp whole.pdf small/out.pdf
    status=0
    "$1" --report small/out.pdf wall.rwall 2>err || status=$?
    cmp -s whole.pdf small/out.pdf || { echo replaced; exit 1; }
    exit "$status"' bash "$program" >tmpfs.out || status=$?
  if [ "$status" -eq 77 ]; then
    echo "SKIP: the tmpfs case: mounting a tmpfs is refused here"
  else
    [ "$status" -eq 2 ] || fail "on a full tmpfs: status $status ($(cat tmpfs.out)): $(cat err)"
  fi
fi

echo "PASS: a report cut short by a limit on file sizes or a full tmpfs leaves the earlier one, status 2"
