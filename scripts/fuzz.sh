#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target name ...]
# FUZZ_PARALLEL=n runs n targets at a time, each at low priority with its log in
# build/fuzz/logs/<target>.log; the script fails when any target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --fuzz
seconds="${1:-60}"
shift || true
parallel="${FUZZ_PARALLEL:-1}"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSYLVA_FUZZ=ON -DSYLVA_GUI=ON -DSYLVA_TESTS=OFF -DSYLVA_BENCH=OFF -DSYLVA_SERVER=ON
cmake --build build/fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(find build/fuzz -maxdepth 1 -name '*_fuzz' -type f -printf '%f\n' | sort)
fi
export QT_QPA_PLATFORM=offscreen
# The leaks GDAL leaves behind once per process are its own, as in the sanitizer pass.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p build/fuzz/logs
fuzz_one() {
  local t="$1"
  local corpus="build/fuzz/corpus/$t"
  mkdir -p "$corpus" "build/fuzz/crashes/$t"
  local seeds=()
  [ -d "fuzz/seeds/${t%_fuzz}" ] && seeds=("fuzz/seeds/${t%_fuzz}")
  nice "build/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="build/fuzz/crashes/$t/" "$corpus" "${seeds[@]}"
}
failed=0
if [ "$parallel" -le 1 ]; then
  for t in "${targets[@]}"; do
    echo "== $t for ${seconds}s"
    fuzz_one "$t" || failed=1
  done
else
  running=0
  for t in "${targets[@]}"; do
    echo "== $t for ${seconds}s, log in build/fuzz/logs/$t.log"
    fuzz_one "$t" >"build/fuzz/logs/$t.log" 2>&1 &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
  done
  while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
  done
fi
exit "$failed"
