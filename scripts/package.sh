#!/usr/bin/env bash
# Builds the Debian packages sylva and sylva-sync-server (installing under /usr) into build/package.
# Install them with: sudo apt install ./build/package/sylva_*.deb ./build/package/sylva-sync-server_*.deb
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build/package"
"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DSYLVA_TESTS=OFF -DSYLVA_BENCH=OFF -DSYLVA_SERVER=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target sylva sylva-sync-server
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
