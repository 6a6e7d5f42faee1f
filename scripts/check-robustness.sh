#!/usr/bin/env bash
# Usage: check-robustness.sh [--full]
# Tries to break the game: the monkey under the sanitizers from a new and a long-played data folder, kills at
# random moments, levels in a row, the fuzzers, and ThreadSanitizer over the paths of other threads. The
# short form takes minutes; --full takes hours. Set READ_SAVES to the published format's reader to have it
# read the data folder after each kill.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --full ]]; then
  seeds=200 taps=2000 chains=2 kills=100 levels=100 fuzz_seconds=300
else
  seeds=8 taps=300 chains=1 kills=8 levels=12 fuzz_seconds=30
fi
helpers=scripts/robustness

scripts/build.sh sanitize vantrelo-drive
for save in fresh veteran; do
  "$helpers/monkey.sh" sanitize "$save" 1 "$seeds" "$taps" 6 | tail -1
done
chains_running=()
for save in fresh veteran; do
  for ((chain = 1; chain <= chains; chain++)); do
    "$helpers/kills.sh" sanitize "$save" "$chain" "$kills" &
    chains_running+=($!)
  done
done
"$helpers/levels.sh" sanitize veteran "$levels"
for chain in "${chains_running[@]}"; do
  wait "$chain"
done
"$helpers/fuzz.sh" "$fuzz_seconds"
"$helpers/threads.sh"
echo "The game survived the monkey, the kills, $levels levels, the fuzzers and ThreadSanitizer."
