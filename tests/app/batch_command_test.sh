#!/usr/bin/env bash
# --batch as a shell starts it, without any display: results on standard
# output or in a file, invalid data as results (status 0), and a table that
# cannot be read named by file and line with status 2 and no results file.
#   bash batch_command_test.sh PROGRAM
source "$(dirname "$0")/../shell_test_setup.sh"
cd "$scratch"

run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    "$program" "$@" >out 2>err || status=$?
}

header=station,H,gamma,fc,fy,qa,q,Df,phi,mu,k,c
good=0+000,3,1.7,210,4000,2.4,0,1.2,35,0.6,1,0.2
printf '%s\n%s\n0+020,abc,1.7,210,4000,2.4,0,1.2,35,0.6,1,0.2\n' "$header" "$good" >good.csv
printf '%s\n%s\n0+020,3,1.7\n' "$header" "$good" >short.csv
printf 'H,gamma,fc\n3,1.7,210\n' >missing.csv
printf 'H;gamma;fc;fy;qa;q;Df;phi;mu;k;c\n3;1,7;210;4000;2,4;0;1,2;35;0,6;1;0,2\n' >semicolon.csv
printf '%s,outcome\n%s,complete\n' "$header" "$good" >again.csv
# A third line of 2 MiB: a cell of a whole file pasted in.
{ printf '%s\n%s\n0+040,' "$header" "$good"; head -c 2097152 /dev/zero | tr '\0' 3; echo; } >long.csv
mkdir folder

# name | arguments | status | what standard error holds
while IFS='|' read -r name arguments want_status want_err; do
  rm -f results.csv
  # shellcheck disable=SC2086
  run $arguments
  [ "$status" -eq "$want_status" ] || fail "$name: status $status, not $want_status: $(cat err)"
  if [ -n "$want_err" ]; then
    grep -qF -- "$want_err" err || fail "$name: standard error says '$(cat err)'"
    [ "$(wc -l <err)" -eq 1 ] || fail "$name: not one line on standard error"
    [ ! -e results.csv ] || fail "$name: left results.csv behind"
    [ -z "$(ls -A folder)" ] || fail "$name: left a file in the folder"
    ! ls results.csv.* >/dev/null 2>&1 || fail "$name: left a partial file"
  else
    [ ! -s err ] || fail "$name: standard error says '$(cat err)'"
  fi
done <<'CASES'
stdout|--batch good.csv|0|
file|--batch good.csv --output results.csv|0|
missing file|--batch nowhere.csv --output results.csv|2|nowhere.csv: cannot be read
a folder|--batch folder --output results.csv|2|folder
short row|--batch short.csv --output results.csv|2|short.csv:3: the row has 3 cells, the header 12
missing column|--batch missing.csv --output results.csv|2|missing.csv:1: the header lacks
no such folder|--batch good.csv --output nowhere/results.csv|2|nowhere/results.csv: cannot be written
semicolons|--batch semicolon.csv --output results.csv|2|semicolon.csv:1: the header is one cell holding semicolons: the separator must be a comma
results again|--batch again.csv --output results.csv|2|again.csv:1: the column outcome is named like a column of the results
long record|--batch long.csv --output results.csv|2|long.csv:3: the record is longer than 1048576 bytes
CASES

# A table that never ends a line is read no further than the limit.
status=0
timeout 20 "$program" --batch /dev/zero >out 2>err || status=$?
[ "$status" -eq 2 ] && grep -qF "/dev/zero:1: the record is longer" err ||
  fail "an endless record: status $status (124: read on and on): $(cat err)"

# The rows before a broken row reach standard output.
run --batch short.csv
[ "$status" -eq 2 ] && [ "$(wc -l <out)" -eq 2 ] || fail "short row on standard output: $(cat out)"

# Results: the same on standard output and in the file, LF only, no mark.
run --batch good.csv --output results.csv --smallest-k
cp results.csv file.csv
run --batch good.csv --smallest-k
cmp -s out file.csv || fail "the file and standard output differ"
! grep -q $'\r' out || fail "a CR in the results"
[ "$(head -c 3 out | od -An -tx1 | tr -d ' ')" != efbbbf ] || fail "a byte-order mark in the results"
sed -n 2p out | grep -q '^0+000,3,1.7,210,4000,2.4,0,1.2,35,0.6,1,0.2,complete,252,42,126,84,3.63,' ||
  fail "the defaults' row: $(sed -n 2p out)"
sed -n 3p out | grep -q ',invalid_input,,,,,,,,,,,,,,.' || fail "the invalid row: $(sed -n 3p out)"
[ "$(stat -c %a file.csv)" = "$(umask -S >/dev/null; touch plain; stat -c %a plain)" ] ||
  fail "the results file has mode $(stat -c %a file.csv)"

# --check: the check's figures of the defaults before the notice, its data
# read from a column of its own, and --check without --batch refused.
printf '%s,beta\n%s,\n%s,x\n' "$header" "$good" "$good" >checked.csv
run --batch checked.csv --check
[ "$status" -eq 0 ] || fail "--check: status $status: $(cat err)"
head -1 out | grep -q ',key_cm,warnings,check_outcome,failing_checks,FS_overturning,.*,qmax_seismic_kgcm2,concrete_m3,steel_kg,cost,qu_kgcm2,FS_bearing,qu_seismic_kgcm2,FS_bearing_seismic,notice$' ||
  fail "--check's header: $(head -1 out)"
sed -n 2p out | grep -qF ',complete,,3.922,2.110,0.097,0.70,7.56,Ø14@20,' || fail "--check's defaults: $(sed -n 2p out)"
sed -n 3p out | grep -qF ',data,data,' || fail "--check's refusal: $(sed -n 3p out)"
run --check good.csv
[ "$status" -eq 2 ] && grep -qF -- "--check goes with --batch" err || fail "--check alone: $status $(cat err)"

# --design: the design's columns before the notice, after the check's with
# --check; a row the method stops is designed all the same; --design
# without --batch refused.
printf '%s,beta\n%s,\n' "$header" "$good" >designed.csv
run --batch designed.csv --design --check
[ "$status" -eq 0 ] || fail "--design: status $status: $(cat err)"
head -1 out | grep -q ',cost,qu_kgcm2,FS_bearing,qu_seismic_kgcm2,FS_bearing_seismic,design_outcome,design_B_cm,design_t_cm,design_toe_cm,design_stem_top_cm,design_stem_base_cm,design_key_depth_cm,design_key_width_cm,design_concrete_m3,design_steel_kg,design_cost,design_governing,notice$' ||
  fail "--design's header: $(head -1 out)"
sed -n 2p out | grep -qE ',complete,[0-9.]+,[0-9.]+,[0-9.]+,[0-9.]+,[0-9.]+,0,0,[0-9]+\.[0-9]{3},[0-9]+\.[0-9],[0-9]+\.[0-9]{3},B:[a-z_]+;t:[a-z_]+;toe:[a-z_]+;stem_top:[a-z_]+;stem_base:[a-z_]+,' ||
  fail "--design's cells: $(sed -n 2p out)"
run --design good.csv
[ "$status" -eq 2 ] && grep -qF -- "--design goes with --batch" err || fail "--design alone: $status $(cat err)"

# The results never destroy what they are written over by mistake: the
# stations themselves are refused; a link keeps being a link and the file it
# names gets the results; a device stays a device; an earlier file keeps its
# permissions.
run --batch good.csv
cp out expected.csv
cp good.csv same.csv
run --batch same.csv --output same.csv
[ "$status" -eq 2 ] && grep -q "stations file itself" err || fail "the stations as results: $status $(cat err)"
cmp -s good.csv same.csv || fail "the stations file was changed"
echo earlier >target.csv
ln -s target.csv link.csv
run --batch good.csv --output link.csv
[ "$status" -eq 0 ] && [ -L link.csv ] || fail "the link was replaced: $status $(cat err)"
cmp -s target.csv expected.csv || fail "the link's file did not get the results"
chmod 640 target.csv
run --batch good.csv --output target.csv
[ "$(stat -c %a target.csv)" = 640 ] || fail "the earlier file's mode became $(stat -c %a target.csv)"
mkfifo pipe.csv
timeout 10 cat pipe.csv >piped.csv &
run --batch good.csv --output pipe.csv
wait
[ "$status" -eq 0 ] && [ -p pipe.csv ] || fail "the pipe was replaced: $status $(cat err)"
cmp -s piped.csv expected.csv || fail "the pipe did not carry the results"

echo "PASS: --batch results, invalid rows, broken tables and what is left behind"
