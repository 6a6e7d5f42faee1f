#!/usr/bin/env bash
# Usage: monkey.sh BUILD SAVE FIRST_SEED SEEDS TAPS JOBS
# Plays `monkey TAPS` from a copy of tests/data/saves/SAVE once for each seed, JOBS at a time, with the
# driver of build/BUILD. A run fails on a crash, a sanitizer's report, an exception at the main loop, a
# stuck screen or a negative balance; its log is kept under build/BUILD/robustness/monkey.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=$1 save=$2 first=$3 seeds=$4 taps=$5 jobs=$6
logs=build/$build/robustness/monkey
mkdir -p "$logs"

play() {
  local seed=$1 data log
  data=$(mktemp -d)
  log=$logs/$save-$seed.log
  cp -r "tests/data/saves/$save/." "$data"
  local start=$SECONDS
  if nice build/$build/bin/vantrelo-drive --data-dir "$data" --seed "$seed" --epoch 1748865600 - \
    <<<"monkey $taps" >"$log" 2>&1 && ! grep -q 'ERROR: \(Address\|Leak\)Sanitizer\|runtime error:' "$log"; then
    echo "$seed held in $((SECONDS - start)) s"
    rm -f "$log"
  else
    echo "$seed FAILED in $((SECONDS - start)) s: $(grep -m1 'vantrelo-drive:\|Sanitizer\|runtime error' "$log")"
  fi
  rm -rf "$data"
}
export -f play
export build save taps logs

start=$SECONDS
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} bash -c 'play {}' | tee "$logs/$save.summary"
failed=$(grep -c FAILED "$logs/$save.summary" || true)
echo "Monkey from $save: $seeds seeds of $taps taps, $failed failed, in $((SECONDS - start)) s with $jobs jobs."
((failed == 0))
