#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target name ...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --fuzz
seconds="${1:-60}"
shift || true
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSYLVA_FUZZ=ON -DSYLVA_GUI=OFF -DSYLVA_TESTS=OFF -DSYLVA_BENCH=OFF -DSYLVA_SERVER=ON
cmake --build build/fuzz -j "$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(find build/fuzz -maxdepth 1 -name '*_fuzz' -type f -printf '%f\n' | sort)
fi
for t in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$t"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/${t%_fuzz}" ] && seeds=("fuzz/seeds/${t%_fuzz}")
  echo "== $t for ${seconds}s"
  "build/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 "$corpus" "${seeds[@]}"
done
