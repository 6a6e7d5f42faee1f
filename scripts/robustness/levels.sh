#!/usr/bin/env bash
# Usage: levels.sh BUILD SAVE LEVELS
# Plays LEVELS levels in one process from a copy of tests/data/saves/SAVE, and checks that the objects and
# the heap level off: the most objects of the second half may exceed those of the first by a quarter, and
# each time a layout comes again, the heap may have grown by 1 KiB at most for each level in between. The
# first quarter of the levels fills the caches (glyphs, textures, the sound pool) with what it meets first,
# so a layout is compared with itself only after it.
# Prints the figures of the first level, the middle one and the last.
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
  $1 == "level" {
    objects[$2] = $4
    heap[$2] = $8
    # Levels with the same objects and components are, in practice, the same layout.
    layout = $4 " " $6
    if ($2 <= int(levels / 4))
      next
    if (layout in firstOf) {
      grown += $8 - heap[firstOf[layout]]
      apart += $2 - firstOf[layout]
      delete firstOf[layout]
    }
    firstOf[layout] = $2
  }
  END {
    half = int(levels / 2)
    for (i = 1; i <= levels; i++)
      if (i <= half) firstObjects = max(firstObjects, objects[i])
      else lastObjects = max(lastObjects, objects[i])
    perLevel = apart ? grown / apart : 0
    printf "%d levels in %d s; objects %d, %d, %d; heap in KiB %d, %d, %d; most objects in each half %d and %d; the heap of a layout played again grew by %d bytes a level\n",
      levels, seconds, objects[1], objects[half], objects[levels], heap[1] / 1024, heap[half] / 1024,
      heap[levels] / 1024, firstObjects, lastObjects, perLevel
    if (lastObjects > firstObjects * 1.25 || perLevel > 1024) {
      print "They do not level off."
      exit 1
    }
  }
  function max(a, b) { return a > b ? a : b }' "$logs/$save.txt"
