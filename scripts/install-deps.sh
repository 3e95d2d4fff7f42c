#!/usr/bin/env bash
# Installs the Debian packages the module builds and runs with. Safe to run again.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-server firebird3.0-utils
  libsimpleini-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils xvfb xauth imagemagick
  tzdata  # the tests read timestamps under another zone than the machine's
  fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n
  libxlsxwriter-dev unzip
  qt6-charts-dev libqt6opengl6-dev  # Charts' CMake package needs the OpenGL one, which it does not pull in
  dpkg-dev desktop-file-utils appstream groff-base  # the Debian packages and their checks
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
