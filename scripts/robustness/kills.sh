#!/usr/bin/env bash
# Usage: kills.sh BUILD SAVE CHAIN KILLS
# Plays from a copy of tests/data/saves/SAVE and kills the game KILLS times at random moments of its play,
# each time starting it again on what the last one left. It plays as the window does, without waiting for
# its writes, on a disk whose every sync takes 50 ms, so that the kills find files on their way to the disk.
# The game must start again without finding a damaged file, and what it left must hang together: the run no
# further than the highest level reached, its money from the levels won no more than the high score, and
# sessions, levels played, the highest level and the high score never fewer than after the kill before. If
# READ_SAVES names the published format's reader, it must read the data folder after each kill too.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=$1 save=$2 chain=$3 kills=$4
drive=build/$build/bin/vantrelo-drive saves=build/$build/bin/vantrelo-saves
slow_disk=$PWD/build/$build/lib/libvantrelo-slow-sync.so
logs=build/$build/robustness/kills/$save-$chain
rm -rf "$logs"
mkdir -p "$logs/data"
cp -r "tests/data/saves/$save/." "$logs/data"

lines() {
  { wc -l <"$1"; } 2>/dev/null || echo 0
}

fail() {
  echo "Kill $kill of chain $save-$chain: $1; see $logs" >&2
  exit 1
}

# Keeps the counts that the next kill must not go back from.
check_records() {
  "$saves" "$logs/data" >"$logs/records.json" 2>&1 || fail "$(tail -1 "$logs/records.json")"
  local held
  held=$(python3 scripts/robustness/records.py "$logs/records.json" "${counts[@]}") || fail "$held"
  read -ra counts <<<"$held"
}

kill=0 counts=()
check_records
RANDOM=$chain
for ((kill = 1; kill <= kills; kill++)); do
  journal=$(lines "$logs/data/analytics.jsonl")
  LD_PRELOAD=$slow_disk nice "$drive" --data-dir "$logs/data" --no-await-disk --seed $((chain * 1000 + kill)) - \
    <<<"monkey 1000000" >"$logs/play.log" 2>&1 &
  # Once it is playing, which under load may take some seconds.
  for _ in {1..300}; do
    (($(lines "$logs/data/analytics.jsonl") > journal)) && break
    sleep 0.1
  done
  sleep "$((RANDOM % 4)).$((RANDOM % 10))"
  kill -KILL $! 2>/dev/null || fail "the game had ended by itself: $(tail -1 "$logs/play.log")"
  wait $! 2>/dev/null || true

  nice "$drive" --data-dir "$logs/data" - <<<"until SceneMenu 60" >"$logs/start.log" 2>&1 ||
    fail "it did not start again: $(grep -m1 'vantrelo-drive:' "$logs/start.log")"
  ! grep -q 'Cannot read\|cannot be read\|damaged\|Sanitizer\|runtime error' "$logs/start.log" ||
    fail "$(grep -m1 'Cannot read\|cannot be read\|damaged\|Sanitizer\|runtime error' "$logs/start.log")"
  check_records
  if [[ -n ${READ_SAVES:-} ]]; then
    "$READ_SAVES" "$logs/data" >"$logs/read.json" 2>&1 || fail "the published reader refused a file"
    # Sessions and levels played only ever grow, unless a kill cost the player their profile.
    progress=$(python3 -c 'import json, sys; p = json.load(sys.stdin)["kDBM-pd"]
print(p["session"], p["totalLevelPlayed"])' <"$logs/read.json")
    read -r sessions played <<<"$progress"
    ((sessions >= ${last_sessions:-0} && played >= ${last_played:-0})) ||
      fail "the profile went back from $last_sessions sessions and $last_played levels to $progress"
    last_sessions=$sessions last_played=$played
  fi
done
echo "Chain $save-$chain: $kills kills, and every start after them read its files, whose records held together."
