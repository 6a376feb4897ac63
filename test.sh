#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test: the window's
# screenshot test under a virtual display (xvfb-run), the first run played in the real window (on its
# own virtual display), and the benchmarks for a moment so they keep working. The scripted player's
# long runs (every level's jobs, the first twenty levels through the map) then run whole in an
# optimised build (not when test.sh is given ctest arguments).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zestoria_install_deps
cmake -G Ninja -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZESTORIA_SANITIZE=ON -DZESTORIA_BENCH=ON > /dev/null
cmake --build build/asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" "$@"
[ $# -gt 0 ] && exit 0  # a chosen set of tests was asked for
cmake -G Ninja -S . -B build/scripted -DCMAKE_BUILD_TYPE=Release -DZESTORIA_DESKTOP=OFF > /dev/null
cmake --build build/scripted --target zestoria_tests
ctest --test-dir build/scripted --output-on-failure -j "$(nproc)" -R "Scripted"
