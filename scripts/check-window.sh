#!/usr/bin/env bash
# Installs the game into a temporary folder and plays that copy in a real window under Xvfb: a first
# launch must reach level 1, answer a click on the pause button, and save when it is told to quit.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --on-display ]]; then
  scripts/build.sh release
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x1100x24' scripts/check-window.sh --on-display
fi

scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$scratch"' EXIT
data=$scratch/home/vantrelo

fail() {
  cat "$scratch/log" >&2
  echo "The window check failed: $1" >&2
  exit 1
}

# await TEXT FILE [COMMAND...]: runs the command once a second until the file holds the text.
await() {
  for _ in {1..90}; do
    grep -qs "$1" "$2" && return
    "${@:3}"
    sleep 1
  done
  fail "$1 did not appear in $2"
}

cmake --install build/release --prefix "$scratch/prefix" >/dev/null
(cd / && HOME=$scratch/home XDG_DATA_HOME=$scratch/home exec "$scratch/prefix/bin/vantrelo" --size 600x960 --seed 1) \
  </dev/null >"$scratch/log" 2>&1 &
game=$!

await SceneGame "$data/analytics.jsonl" true
window=$(xdotool search --name '^Vantrelo$')
await PopupPause "$data/analytics.jsonl" xdotool mousemove --window "$window" 560 44 click 1

kill -TERM $game
wait $game || fail "the game ended with status $?"
[[ -s $data/kDBM-lvdata.bin ]] || fail "the run was not saved"
! grep -q 'Unhandled exception' "$scratch/log" || fail "an exception reached the main loop"
echo "The installed game starts, plays and quits in a real window."
