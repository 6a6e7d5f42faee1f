#!/usr/bin/env bash
# Builds the benchmarks and prints how the game compares with bare SDL in the same run: its frames, its
# start and peak memory, its heaviest screen, and the CPU that it takes while minimised. Each line names
# its aim. Options go to the frame benchmarks: scripts/bench.sh --benchmark_filter=Level
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --on-display ]]; then
  scripts/build.sh bench
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x1100x24' scripts/bench.sh --on-display "$@"
fi
shift
bin=build/bench/bin

echo "== Frames and screens, each against the same triangles through bare SDL"
echo "Aims: vs_bare_sdl at most 1.10, draw_calls at most 8, allocations 0, times_real_time at least 200,"
echo "of_a_frame below 1, own_growth and whole_growth at most 12."
"$bin/vantrelo-bench" --benchmark_counters_tabular=true "$@" 2>&1 | grep -v '^\*\*\*WARNING'

echo "== A save on a disk whose every sync takes 50 ms"
echo "Aim: of_a_frame and worst_of_a_frame at most 0.1."
LD_PRELOAD=$PWD/build/bench/lib/libvantrelo-slow-sync.so "$bin/vantrelo-bench" --benchmark_filter=SaveRecords \
  --benchmark_counters_tabular=true 2>&1 | grep -v '^\*\*\*WARNING'

echo "== Start and memory, against a bare SDL program that draws the same frames"
"$bin/vantrelo-bench-start" 9

echo "== A minimised game"
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$scratch"' EXIT
(HOME=$scratch XDG_DATA_HOME=$scratch exec "$bin/vantrelo" --size 600x960 --seed 1) </dev/null >"$scratch/log" 2>&1 &
game=$!
for _ in {1..60}; do
  grep -qs SceneGame "$scratch/vantrelo/analytics.jsonl" && break
  sleep 1
done
window=$(xdotool search --sync --name '^Vantrelo$')

# busy_percent SECONDS: the game's CPU time over that many seconds, as a share of one core.
busy_percent() {
  local before after ticks
  ticks=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep "$1"
  after=$(awk '{print $14 + $15}' "/proc/$game/stat")
  awk -v used=$((after - before)) -v ticks="$ticks" -v seconds="$1" \
    'BEGIN {printf "%.1f%% of a core", 100 * used / ticks / seconds}'
}
sleep 2
playing=$(busy_percent 10)
# Minimising a window unmaps it; without a window manager, that is all there is to it.
xdotool windowunmap --sync "$window"
sleep 1
minimised=$(busy_percent 10)
kill -TERM $game
wait $game
echo "Playing a level: $playing; minimised: $minimised (aim: next to nothing)"
