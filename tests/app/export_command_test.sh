#!/usr/bin/env bash
# --schedule, --dxf and --svg on the window's defaults: the schedule's CSV,
# the DXF read back with an independent reader (ezdxf: its layers, the
# outline's corners at the wall's dimensions to 1 mm, a block of REBAR
# entities inserted on REBAR for every mark of the schedule, each mark's
# label), the SVG rendered by a second reader (rsvg-convert); then the
# exports' errors: a folder that cannot be written, the design file named
# as the output (by its name and through a link), each leaving nothing.
# The default wall: B = 2520, t = 420, toe 840, stem 300 to 420, Htot = 4200 mm.
#   bash export_command_test.sh PROGRAM
source "$(dirname "$0")/../shell_test_setup.sh"
cd "$scratch"

write_default_design "wall.rwall"
export QT_QPA_PLATFORM=offscreen
"$program" --schedule schedule.csv --dxf wall.dxf --svg wall.svg wall.rwall 2>err ||
  fail "the exports were not written: $(cat err)"

[ "$(head -1 schedule.csv)" = "mark,diameter_mm,shape,legs_mm,cut_length_mm,count,total_length_m,mass_kg" ] ||
  fail "the schedule's header: $(head -1 schedule.csv)"
grep -qx 'S1,14,straight,3740,3750,5,18.750,22.675' schedule.csv || fail "no row S1: $(cat schedule.csv)"
[ "$(tail -1 schedule.csv)" = "total,,,,,,,92.599" ] || fail "the total: $(tail -1 schedule.csv)"
marks=$(grep -v '^mark,\|^total' schedule.csv | cut -d, -f1 | tr '\n' ' ')

/usr/bin/python3 - wall.dxf $marks <<'PYTHON' || fail "the DXF does not read back"
import sys
import ezdxf

path, marks = sys.argv[1], sys.argv[2:]
doc = ezdxf.readfile(path)
assert doc.dxfversion >= "AC1015", doc.dxfversion
assert doc.header["$INSUNITS"] == 4, "not millimetres"
layers = {layer.dxf.name for layer in doc.layers}
for name in ("CONCRETE", "REBAR", "DIMENSIONS", "TEXT", "SOIL"):
    assert name in layers, name
msp = doc.modelspace()

def corners(points):
    return sorted((round(x), round(y)) for x, y in points)

outlines = [list(e.get_points("xy")) for e in msp.query("LWPOLYLINE[layer=='CONCRETE']") if e.closed]
expected = [
    [(0, 0), (2520, 0), (2520, 420), (0, 420)],          # the footing
    [(840, 420), (1260, 420), (1140, 4200), (840, 4200)],  # the stem
]
for want in expected:
    found = any(
        len(got) == len(want)
        and all(abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1
                for a, b in zip(sorted(got), sorted(want)))
        for got in outlines)
    assert found, f"no outline at {want}: {outlines}"

inserts = {e.dxf.name: e for e in msp.query("INSERT")}
texts = [e.dxf.text for e in msp.query("TEXT")]
for mark in marks:
    assert mark in inserts and inserts[mark].dxf.layer == "REBAR", f"no block inserted for {mark}"
    entities = [e for e in doc.blocks.get(mark) if e.dxf.layer == "REBAR"]
    assert entities and all(e.dxftype() in ("LWPOLYLINE", "CIRCLE") for e in entities), mark
    assert any(t.startswith(mark + " %%c") for t in texts), f"no label for {mark}: {texts}"
PYTHON

rsvg-convert wall.svg -o wall.png 2>err || fail "rsvg-convert cannot render the SVG: $(cat err)"
[ -s wall.png ] || fail "the SVG rendered to nothing"

# The errors: each a status 2, the file named, nothing left behind.
cp wall.rwall kept.rwall
ln -s wall.rwall link.dxf
while IFS='|' read -r option output named; do
  status=0
  "$program" "$option" "$output" wall.rwall 2>err || status=$?
  [ "$status" -eq 2 ] || fail "$option $output: status $status, not 2"
  grep -qF "$named" err || fail "$option $output: the notice does not name $named: $(cat err)"
  cmp -s kept.rwall wall.rwall || fail "$option $output: the design file was changed"
done <<CASES
--dxf|wall.rwall/out.dxf|out.dxf
--svg|no_folder/out.svg|out.svg
--schedule|wall.rwall|is the design file itself
--dxf|link.dxf|is the design file itself
CASES
! ls no_folder >/dev/null 2>&1 || fail "a folder was made"
[ -L link.dxf ] || fail "the link was replaced"

# A wall the check does not pass is not detailed: qa = 0.4 fails bearing.
sed 's/"qa": "2.4"/"qa": "0.4"/' wall.rwall >failing.rwall
status=0
"$program" --schedule failing.csv failing.rwall 2>err || status=$?
[ "$status" -eq 2 ] || fail "a failing wall: status $status"
[ ! -e failing.csv ] || fail "a schedule was written for a failing wall"

# The report carries the same schedule and the section.
"$program" --report report.pdf wall.rwall 2>err || fail "the report was not written: $(cat err)"
pdftotext -enc UTF-8 report.pdf text || fail "pdftotext could not read the report"
for part in 'ACI 318-19' '92.599' '22.675' 'S1 Ø14@20'; do
  grep -qF "$part" text || fail "the report does not show $part"
done
