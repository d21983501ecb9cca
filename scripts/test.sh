#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, then runs every suite, the sync
# server's included, a second time under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSYLVA_WERROR=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

# The second pass: every suite again, the real executable, its -render and the sync server included, under
# AddressSanitizer and UndefinedBehaviorSanitizer; any finding ends its test with a failure.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSYLVA_WERROR=ON \
  -DSYLVA_SANITIZE=ON -DSYLVA_GUI=ON -DSYLVA_BENCH=OFF -DSYLVA_SERVER=ON
cmake --build build/sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# print_suppressions=0: the statistics would otherwise land in the standard error the process tests
# compare.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# LeakSanitizer's tracer itself now and then dies with a segmentation fault at a suite's exit on a
# loaded machine ("Tracer caught signal 11"); a suite that fails is run once more, so a real finding,
# which repeats, still fails the pass.
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --repeat until-pass:2
