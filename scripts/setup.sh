#!/usr/bin/env bash
# Installs what building, testing and running the program needs on Debian 12.
# Safe to run again: it asks apt only for packages that are missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake g++ clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  xvfb xauth x11-utils fonts-noto-core
  fonts-noto-ui-core libxcb1-dev
  libxcb-damage0-dev
  fonts-dejavu-core qt6-translations-l10n
  dpkg-dev lintian desktop-file-utils appstream shared-mime-info help2man librsvg2-bin
  openbox xdotool
  poppler-utils
)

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
