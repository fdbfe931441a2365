#!/usr/bin/env bash
# Builds the authoring program and runs it from the project folder. Arguments go to it (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAINPUZZLE_TESTS=OFF -DTRAINPUZZLE_BENCH=OFF >/dev/null
cmake --build build/release --target train-puzzle-tools -j "${TRAINPUZZLE_JOBS:-$(nproc)}" >/dev/null
exec build/release/train-puzzle-tools "$@"
