#!/usr/bin/env bash
# Builds everything and runs every test three times: GCC normal, GCC under ASan + UBSan, and clang 14
# under ASan + UBSan (two compilers, so a miscompile in one shows up as a failure in the other).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${TRAINPUZZLE_JOBS:-$(nproc)}
for cfg in normal sanitize clang; do
  dir=build/test-$cfg
  args=(-DTRAINPUZZLE_SANITIZE=ON)
  case $cfg in
    normal) args=(-DTRAINPUZZLE_SANITIZE=OFF) ;;
    clang) args+=(--toolchain cmake/clang-14.cmake) ;;
  esac
  # -g1 keeps file:line in sanitizer reports at a third of the disk full debug info takes
  # (three builds of full -g need over 6 GB).
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DTRAINPUZZLE_WERROR=ON "${args[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== tests ($cfg build)"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
done
