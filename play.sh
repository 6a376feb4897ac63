#!/usr/bin/env bash
# Builds the game (Release) and opens its window. Arguments go to the game, e.g. --headless --frames 600.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zestoria_install_deps
cmake -G Ninja -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZESTORIA_TESTS=OFF > /dev/null
cmake --build build/release --target zestoria
exec build/release/app/zestoria "$@"
