#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${TRAINPUZZLE_JOBS:-$(nproc)}
for cfg in normal sanitize; do
  dir=build/test-$cfg
  san=OFF; [ "$cfg" = sanitize ] && san=ON
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAINPUZZLE_SANITIZE=$san -DTRAINPUZZLE_WERROR=ON >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== tests ($cfg build)"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
done
