#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAINPUZZLE_TESTS=OFF -DTRAINPUZZLE_BENCH=OFF >/dev/null
cmake --build build/release --target train-puzzle -j "${TRAINPUZZLE_JOBS:-$(nproc)}"
exec build/release/train-puzzle "$@"
