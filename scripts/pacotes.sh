#!/usr/bin/env bash
# Makes the Debian packages from a build folder and checks them.
#   scripts/pacotes.sh BUILD DESTINO    the .deb files of BUILD (configured by scripts/build.sh) into DESTINO
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
destino=$2
rm -rf "$destino"
mkdir -p "$destino"
destino=$(readlink -f "$destino")
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
# CPack keeps its staging folders beside the packages: they stay in the temporary folder.
(cd "$build" && cpack -G DEB -B "$trabalho") >"$trabalho/cpack.log" 2>&1 || { cat "$trabalho/cpack.log" >&2; exit 1; }
mv "$trabalho"/*.deb "$destino"/
scripts/verifica-pacotes.sh "$destino"
