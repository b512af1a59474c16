#!/usr/bin/env bash
# Sets everything up and builds the Debian package, with Debian's own
# compiler and linker flags (hardening), into build-package/ (or the folder
# given). Prints the package's path last.
#   bash scripts/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh --all
build=${1:-build-package}
mkdir -p "$build"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Reproducible: the same sources give the same bytes, whenever and wherever
# they are built. Every date (the files in the package, the manual page's)
# is the newest changelog entry's, as dpkg-buildpackage sets it, unless the
# caller set one. Debian's flags map the source folder to "."; the build
# folder is mapped to one name too, given last so that it wins inside the
# source folder, in the debug information (which the build id is computed
# over) and in __FILE__ alike.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l packaging/changelog -STimestamp)}
export SOURCE_DATE_EPOCH
prefix_map="-ffile-prefix-map=$(cd "$build" && pwd -P)=build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) $prefix_map" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/*.deb
