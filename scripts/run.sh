#!/usr/bin/env bash
# Builds Sylva and runs it. Without arguments it opens the editor on the bundled demo tile;
# with arguments it runs the batch command line in the current folder.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/install-deps.sh"
cmake -S "$repo" -B "$repo/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$repo/build/release" -j "$(nproc)" --target sylva
if [ $# -eq 0 ]; then
  cd "$repo/demo"
  exec "$repo/build/release/sylva"
fi
exec "$repo/build/release/sylva" "$@"
