#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, then runs the core suite a
# second time under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSYLVA_WERROR=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSYLVA_WERROR=ON \
  -DSYLVA_SANITIZE=ON -DSYLVA_GUI=OFF -DSYLVA_BENCH=OFF -DSYLVA_SERVER=OFF
cmake --build build/sanitize -j "$jobs" --target sylva_core_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build/sanitize/sylva_core_tests --gtest_brief=1
