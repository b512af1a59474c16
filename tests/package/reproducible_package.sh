#!/usr/bin/env bash
# The package is reproducible: built again in a second folder, and then a
# second time in that folder from a clean build, it has the same bytes as
# the package in BUILD_DIR. Where the bytes differ, the files that differ
# are named (both packages unpacked with dpkg-deb -R and compared).
#   bash tests/package/reproducible_package.sh BUILD_DIR
# BUILD_DIR is where scripts/package.sh made the package; the second folder
# is BUILD_DIR-again, beside it, at the same depth; it is kept when the
# bytes differ, for a closer look.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1%/}
again=$build-again
first=("$build"/*.deb)
[ "${#first[@]}" -eq 1 ] && [ -f "${first[0]}" ] || { echo "FAIL: not one package in $build" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Names the files in which two packages differ, then fails.
differ() {
  local a=$1 b=$2 what=$3
  rm -rf "$scratch/a" "$scratch/b"
  dpkg-deb -R "$a" "$scratch/a"
  dpkg-deb -R "$b" "$scratch/b"
  echo "FAIL: $what: $a and $b differ" >&2
  (cd "$scratch/a" && find . -type f | sort) >"$scratch/files-a"
  (cd "$scratch/b" && find . -type f | sort) >"$scratch/files-b"
  diff "$scratch/files-a" "$scratch/files-b" >&2 || true
  local differing=0
  while read -r file; do
    if [ -f "$scratch/b/$file" ] && ! cmp -s "$scratch/a/$file" "$scratch/b/$file"; then
      echo "  differs: $file" >&2
      differing=1
    fi
  done <"$scratch/files-a"
  # The same files with the same bytes: the archives' own data differ.
  [ "$differing" -eq 1 ] || echo "  every file is the same: the archives' times, owners or order differ" >&2
  exit 1
}

# Two folders: the second build starts from nothing.
rm -rf "$again"
bash scripts/package.sh "$again" >"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
second=("$again"/*.deb)
cmp -s "${first[0]}" "${second[0]}" || differ "${first[0]}" "${second[0]}" "two folders"

# The same folder again, at another time: every object rebuilt.
cp "${second[0]}" "$scratch/second.deb"
cmake --build "$again" --target clean >/dev/null
sleep 1
bash scripts/package.sh "$again" >"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
third=("$again"/*.deb)
cmp -s "$scratch/second.deb" "${third[0]}" || differ "$scratch/second.deb" "${third[0]}" "the same folder"

rm -rf "$again"
echo "reproducible: $(basename "${first[0]}") built in two folders and twice in one has the same bytes"
