#!/usr/bin/env bash
# Redraws the game's pictures in docs/ (the README's and one per feature) as docs/pictures.txt lists
# them. With --levels DIR it also draws every shipped level into DIR, to look over: N-start.png a
# second into play (after its new-feature popup, if it has one) and N-won.png where its replay
# (tests/levels/level-N.script) ends.
set -euo pipefail
cd "$(dirname "$0")/.."
levels=""
case "${1:-}" in
  --levels) levels=${2:?"--levels needs a folder"} ;;
  "") ;;
  *) echo "Usage: scripts/pictures.sh [--levels DIR]" >&2; exit 2 ;;
esac
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAINPUZZLE_TESTS=OFF -DTRAINPUZZLE_BENCH=OFF >/dev/null
cmake --build build/release --target train-puzzle >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shot PICTURE SCRIPT OPTION...: the picture where the script leaves the game, on a fresh save.
shot() {
  local picture=$1 script=$2
  shift 2
  if ! build/release/train-puzzle "$@" --script "$script" --screenshot "$picture" --data-dir "$tmp/data" \
    >/dev/null 2>"$tmp/log"; then
    cat "$tmp/log" >&2
    exit 1
  fi
  rm -rf "$tmp/data"
  echo "$picture"
}

while IFS='|' read -r picture options script; do
  picture=$(echo "$picture" | xargs)
  [[ -z "$picture" || "$picture" == \#* ]] && continue
  script=$(echo "$script" | xargs -0)
  printf '%s\n' "${script//; /$'\n'}" >"$tmp/picture.script"
  # shellcheck disable=SC2086  # the options are words
  shot "docs/$picture" "$tmp/picture.script" $options
done <docs/pictures.txt

if [ -n "$levels" ]; then
  mkdir -p "$levels"
  for replay in tests/levels/level-*.script; do
    n=${replay##*level-}
    n=${n%.script}
    : >"$tmp/start.script"
    if grep -q '^press button BtnClose' "$replay"; then
      printf 'wait for BtnClose\npress button BtnClose\nrelease\n' >"$tmp/start.script"
    fi
    printf 'wait 60\n' >>"$tmp/start.script"
    shot "$levels/$n-start.png" "$tmp/start.script" --level "$n"
    shot "$levels/$n-won.png" "$replay" --level "$n"
  done
fi
