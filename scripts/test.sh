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
# intercept_tls_get_addr=0: this compiler's runtime guesses the bounds of a thread's dynamic TLS block
# (a library loaded with dlopen, such as the map data module and what it pulls in) from the 16 bytes
# before it, which under this C library are the allocator's own chunk header; when the block starts
# 16 bytes into a page the guess is garbage, and LeakSanitizer's tracer dies scanning it at exit
# ("Tracer caught signal 11"). The blocks are ordinary heap chunks reached from the thread's vector of
# blocks, so the leak check still sees what they point to.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
# print_suppressions=0: the statistics would otherwise land in the standard error the process tests
# compare.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
