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
# cpack talks on both streams; its log is shown only when it fails.
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
ls "$build"/*.deb
