# Sourced by the shell tests: strict mode, the program under test (their
# first argument) in $program, a scratch folder in $scratch that goes when
# the test ends (a test that also starts processes sets a trap of its own
# that removes it too), fail, and the design file of the window's defaults.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# write_default_design FILE: a version 1 design file of the window's
# defaults, with the point as decimal mark and no diameter chosen.
write_default_design() {
  cat >"$1" <<'DESIGN'
{
    "format": "retaining-wall-design",
    "version": 1,
    "program_version": "1.0.0",
    "inputs": {"H": "3", "gamma": "1.7", "fc": "210", "fy": "4000", "qa": "2.4", "q": "0",
               "Df": "1.2", "phi": "35", "mu": "0.6", "k": "1", "c": "0.2", "AsReq": "5"},
    "bar_diameter_mm": null
}
DESIGN
}
