#!/usr/bin/env bash
# Usage: levels.sh BUILD SAVE LEVELS
# Plays LEVELS levels in one process from a copy of tests/data/saves/SAVE, and checks that the objects and
# the heap level off: the most of the second half may exceed the most of the first by a quarter of the
# objects, and by 1 KiB of heap for each level of the second half. Prints the figures of the first level,
# the middle one and the last.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=$1 save=$2 levels=$3
logs=build/$build/robustness/levels
mkdir -p "$logs"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp -r "tests/data/saves/$save/." "$data"

start=$SECONDS
nice build/$build/bin/vantrelo-drive --data-dir "$data" --epoch 1748865600 - <<<"levels $levels" \
  >"$logs/$save.txt" 2>"$logs/$save.log" || {
  grep -m1 'vantrelo-drive:\|Sanitizer' "$logs/$save.log" >&2
  exit 1
}
awk -v levels="$levels" -v seconds=$((SECONDS - start)) '
  $1 == "level" { objects[$2] = $4; heap[$2] = $8 }
  END {
    half = int(levels / 2)
    for (i = 1; i <= levels; i++) {
      if (i <= half) { firstObjects = max(firstObjects, objects[i]); firstHeap = max(firstHeap, heap[i]) }
      else { lastObjects = max(lastObjects, objects[i]); lastHeap = max(lastHeap, heap[i]) }
    }
    printf "%d levels in %d s; objects %d, %d, %d; heap in KiB %d, %d, %d; most of each half: %d and %d objects, %d and %d KiB\n",
      levels, seconds, objects[1], objects[half], objects[levels], heap[1] / 1024, heap[half] / 1024,
      heap[levels] / 1024, firstObjects, lastObjects, firstHeap / 1024, lastHeap / 1024
    if (lastObjects > firstObjects * 1.25 || lastHeap > firstHeap + (levels - half) * 1024) {
      print "They do not level off."
      exit 1
    }
  }
  function max(a, b) { return a > b ? a : b }' "$logs/$save.txt"
