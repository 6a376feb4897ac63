#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test: the window's
# screenshot test under a virtual display (xvfb-run), the first run played in the real window (on its
# own virtual display), and the benchmarks for a moment so they keep working.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zestoria_install_deps
cmake -G Ninja -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZESTORIA_SANITIZE=ON -DZESTORIA_BENCH=ON > /dev/null
cmake --build build/asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" "$@"
