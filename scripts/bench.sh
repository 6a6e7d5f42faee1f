#!/usr/bin/env bash
# Builds the benchmarks and prints how the game compares with bare SDL in the same run: its frames, its
# start and peak memory, its heaviest screen, and the CPU that it takes while minimised. Each line names
# its aim. Options go to the frame benchmarks: scripts/bench.sh --benchmark_filter=Level
# With --once first, as CI runs it, each benchmark runs once and briefly: it fails if one does not build or
# does not run to its end, and its figures are not worth comparing.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --on-display ]]; then
  scripts/build.sh bench
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x1100x24' scripts/bench.sh --on-display "$@"
fi
shift
bin=build/bench/bin
start_rounds=9
busy_seconds=10
if [[ ${1:-} == --once ]]; then
  shift
  start_rounds=1
  busy_seconds=1
  echo "Each benchmark once, to see that it runs: these figures are not measurements."
fi

echo "== Frames and screens, each against the same triangles through bare SDL"
echo "Aims: vs_bare_sdl at most 1.10, draw_calls at most 8, allocations 0, times_real_time at least 200,"
echo "of_a_frame below 1, own_growth and whole_growth at most 12."
"$bin/vantrelo-bench" --benchmark_counters_tabular=true "$@" 2>&1 | grep -v '^\*\*\*WARNING'

echo "== A save on a disk whose every sync takes 50 ms"
echo "Aim: of_a_frame and worst_of_a_frame at most 0.1."
LD_PRELOAD=$PWD/build/bench/lib/libvantrelo-slow-sync.so "$bin/vantrelo-bench" --benchmark_filter=SaveRecords \
  --benchmark_counters_tabular=true 2>&1 | grep -v '^\*\*\*WARNING'

echo "== Start and memory, against a bare SDL program that draws the same frames"
"$bin/vantrelo-bench-start" "$start_rounds"

echo "== A minimised game"
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$scratch"' EXIT
(HOME=$scratch XDG_DATA_HOME=$scratch exec "$bin/vantrelo" --size 600x960 --seed 1) </dev/null >"$scratch/log" 2>&1 &
game=$!
for _ in {1..60}; do
  grep -qs SceneGame "$scratch/vantrelo/analytics.jsonl" && break
  sleep 1
done
if ! grep -qs SceneGame "$scratch/vantrelo/analytics.jsonl"; then
  cat "$scratch/log" >&2
  echo "The game did not reach a level." >&2
  exit 1
fi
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
playing=$(busy_percent "$busy_seconds")
# Minimising a window unmaps it; without a window manager, that is all there is to it.
xdotool windowunmap --sync "$window"
sleep 1
minimised=$(busy_percent "$busy_seconds")
kill -TERM $game
wait $game
echo "Playing a level: $playing; minimised: $minimised (aim: next to nothing)"
