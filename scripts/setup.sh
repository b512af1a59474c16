#!/usr/bin/env bash
# Installs what building and running the program needs on Debian 12, and with
# --all also what testing, benchmarking and packaging it needs.
# Safe to run again: it asks apt only for packages that are missing.
set -euo pipefail

# Building and running the window: the compiler, Qt, dxflib (found through
# pkg-config), the faces the window asks for by name and Qt's Persian
# translation.
PACKAGES=(
  build-essential cmake g++ pkgconf
  qt6-base-dev qt6-svg-dev libdxflib-dev libgl-dev libxcb1-dev libfontconfig-dev
  fonts-noto-core fonts-noto-ui-core fonts-dejavu-core qt6-translations-l10n
)
# Testing, fuzzing, the benchmarks, the Debian package and its checkers.
TEST_PACKAGES=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils libxcb-damage0-dev dbus-daemon
  dpkg-dev lintian desktop-file-utils appstream shared-mime-info help2man librsvg2-bin
  openbox xdotool
  at-spi2-core python3-pyatspi libglib2.0-bin
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  heaptrack
  poppler-utils python3-ezdxf
)
if [[ "${1:-}" == "--all" ]]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
