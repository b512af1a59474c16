#!/usr/bin/env bash
# Checks the Debian package with the tools Debian and freedesktop use, then
# unpacks it into a scratch root and runs that copy of the program without
# a display. Exits non-zero at the first fault, naming it.
#   bash tests/package/check_package.sh BUILD_DIR
# BUILD_DIR is where scripts/package.sh made the package; the version it
# must carry is the project's, from that build's cache.
set -euo pipefail
build=$1
debs=("$build"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: not one package in $build" >&2; exit 1; }
deb=${debs[0]}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "FAIL: no project version in $build/CMakeCache.txt" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
fail() { echo "FAIL: $*" >&2; exit 1; }
app_id=io.github.cantilever_wall_designer.CantileverWallDesigner

# The package as Debian's archive would judge it: errors and warnings fail;
# remarks (info) are shown. Lintian warns when run as root; that line is
# dropped.
status=0
lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$scratch/lintian" >"$scratch/remarks" || true
[ "$status" -eq 0 ] || fail "lintian (status $status): $(cat "$scratch/remarks")"
[ ! -s "$scratch/remarks" ] || { echo "lintian remarks:"; cat "$scratch/remarks"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = cantilever-wall-designer ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
for needed in fonts-noto-core fonts-noto-ui-core fonts-dejavu-core qt6-translations-l10n \
  libqt6widgets6 libqt6svg6 libdxflib3 libc6; do
  field Depends | tr ',' '\n' | grep -q "^ *$needed\b" || fail "Depends lacks $needed: $(field Depends)"
done

dpkg-deb -x "$deb" "$root"
share=$root/usr/share

desktop=$share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no desktop entry"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate is not silent: $out"

# The Persian name and comment as a Persian keyboard types them (Persian
# yeh U+06CC and kaf U+06A9, never the Arabic U+064A and U+0643); the
# spelling with Arabic yeh stays among the keywords, so a search finds both.
for key in 'Name[fa]' 'Comment[fa]'; do
  value=$(grep -F "$key=" "$desktop" | cut -d= -f2-)
  [ -n "$value" ] || fail "the desktop entry has no $key"
  ! LC_ALL=C grep -q -e $'\xd9\x8a' -e $'\xd9\x83' <<<"$value" || fail "$key has Arabic yeh or kaf: $value"
done
grep -F 'Keywords[fa]=' "$desktop" | LC_ALL=C grep -q $'\xd9\x8a' || fail "Keywords[fa] lost the Arabic-yeh spellings"

# AppStream data with its desktop entry and icons, as software centres read
# them. Pedantic remarks are allowed (the id's capitals are fixed).
appstreamcli validate-tree --no-net "$root" >"$scratch/appstream" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$scratch/appstream")"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$scratch/appstream" 2>&1 ||
  fail "appstreamcli validate: $(cat "$scratch/appstream")"
! grep -qE '^ *(E|W|I):' "$scratch/appstream" || fail "appstreamcli: $(cat "$scratch/appstream")"

# The design file type: a MIME database built from the package alone knows
# the extension.
cp -r "$share/mime" "$scratch/mime"
update-mime-database "$scratch/mime" 2>/dev/null
grep -qx 'application/x-retaining-wall-design:\*.rwall' <(cut -d: -f2- "$scratch/mime/globs2") ||
  fail "the MIME database does not know *.rwall"
[ -f "$scratch/mime/application/x-retaining-wall-design.xml" ] || fail "no application/x-retaining-wall-design"

# The icons, the program's and the design file type's (named for the type
# as shared-mime-info looks it up, and named in the type too): the SVG and
# each PNG at the size its folder names.
mime_icon=application-x-retaining-wall-design
grep -q "<icon name=\"$mime_icon\"/>" "$share/mime/packages/cantilever-wall-designer.xml" ||
  fail "the design file type names no icon of its own"
for icon in apps/$app_id mimetypes/$mime_icon; do
  [ -f "$share/icons/hicolor/scalable/$icon.svg" ] || fail "no scalable icon $icon"
  for size in 48 128 256; do
    png=$share/icons/hicolor/${size}x${size}/$icon.png
    [ -f "$png" ] || fail "no ${size} px icon $icon"
    read -r -a b < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
    height=$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))
    [ "$width.$height" = "$size.$size" ] || fail "the ${size} px icon $icon is ${width} x ${height}"
  done
done

# Debian's documents: the licence in the machine-readable form, the history
# and the manual page compressed without a name or time stamp (gzip -n).
doc=$share/doc/cantilever-wall-designer
head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "copyright is not in the machine-readable format"
for gz in "$doc/changelog.gz" "$share/man/man1/retaining_wall.1.gz"; do
  gzip -t "$gz" || fail "$gz is not gzip"
  [ "$(od -An -tu1 -j3 -N5 "$gz" | tr -s ' ')" = " 0 0 0 0 0" ] || fail "$gz keeps a name or a time stamp"
done
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^cantilever-wall-designer ($version) " ||
  fail "the changelog's newest entry is not $version"
zcat "$share/man/man1/retaining_wall.1.gz" >"$scratch/page"
for part in '--batch' '^\.SH KEYS' '^\.SH "EXIT STATUS"' '^\.SH FILES' 'STATIONS.csv' \
  '^\.SH EXAMPLES' '/usr/share/doc/cantilever-wall-designer/'; do
  grep -q -e "$part" "$scratch/page" || fail "the manual page lacks $part"
done

# The user's documentation and the examples, as the README's links expect.
for file in README.md docs/formats.md docs/screenshot.png examples/stations.csv \
  examples/shear_key_wall.rwall; do
  [ -f "$doc/$file" ] || fail "no $doc/$file"
done
grep -q '](docs/formats.md)' "$doc/README.md" || fail "the README's link to docs/formats.md changed"

# The unpacked copy, without any display. A program the user already has
# open would take its start over (one program per user, found through the
# runtime folder): the copy gets a runtime folder of its own.
program=$root/usr/bin/retaining_wall
mkdir -m 700 "$scratch/runtime"
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
}
run --version
[ "$status" -eq 0 ] && [ "$(head -n 1 "$scratch/out")" = "retaining_wall $version" ] ||
  fail "--version of the unpacked copy: status $status, '$(cat "$scratch/out" "$scratch/err")'"
run --help
[ "$status" -eq 0 ] && grep -q -- '--report' "$scratch/out" ||
  fail "--help of the unpacked copy: status $status"
run
[ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] ||
  fail "the unpacked copy without a display: status $status, '$(cat "$scratch/err")'"

# The report from the unpacked copy, without a display: its faces are the
# packages it depends on, embedded in the PDF.
check_report_of_unpacked_copy() {
  cat >"$scratch/wall.rwall" <<'DESIGN'
{
    "format": "retaining-wall-design",
    "version": 1,
    "program_version": "1.0.0",
    "inputs": {"H": "3", "gamma": "1.7", "fc": "210", "fy": "4000", "qa": "2.4", "q": "0",
               "Df": "1.2", "phi": "35", "mu": "0.2", "k": "1", "c": "0.2", "AsReq": "5"},
    "bar_diameter_mm": 12
}
DESIGN
  run --report "$scratch/report.pdf" "$scratch/wall.rwall"
  [ "$status" -eq 0 ] || fail "--report of the unpacked copy: status $status, $(cat "$scratch/err")"
  pdftotext "$scratch/report.pdf" "$scratch/report.txt"
  grep -q 27cm "$scratch/report.txt" || fail "the unpacked copy's report lacks the shear key"
  pdffonts "$scratch/report.pdf" >"$scratch/fonts"
  [ -z "$(tail -n +3 "$scratch/fonts" | awk '$(NF-4) != "yes"')" ] ||
    fail "the unpacked copy's report has a face not embedded: $(cat "$scratch/fonts")"
}
check_report_of_unpacked_copy

echo "package checks passed: lintian, desktop-file-validate, appstreamcli, MIME, icons, documents, the unpacked program"
