#!/usr/bin/env bash
# Usage: check-robustness.sh [--full]
# Tries to break the game: the monkey under the sanitizers from a new and a long-played data folder, kills at
# random moments on a slow disk, levels in a row, the fuzzers, and ThreadSanitizer over the paths of other
# threads. The short form takes minutes; --full takes hours. Set READ_SAVES to the published format's reader
# to have it read the data folder after each kill.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --full ]]; then
  seeds=200 taps=2000 chains=1 kills=100 levels=100 fuzz_seconds=300
else
  # A kill finds the records on their way to the disk in about one time out of ten.
  seeds=12 taps=500 chains=2 kills=30 levels=60 fuzz_seconds=30
fi
helpers=scripts/robustness

# The other builds go on while the sanitized game is played. The kills read the records that it left, on a
# slow disk.
scripts/build.sh sanitize vantrelo-drive vantrelo-saves vantrelo-slow-sync
# The heap is measured as the game is played, without a sanitizer's own.
scripts/build.sh release vantrelo-drive
mkdir -p build
(nice scripts/build.sh fuzz && nice "$helpers/threads.sh" --build-only) >build/robustness-builds.log 2>&1 &
builds=$!

started=()
for save in fresh veteran; do
  for ((chain = 1; chain <= chains; chain++)); do
    "$helpers/kills.sh" sanitize "$save" "$chain" "$kills" &
    started+=($!)
  done
done
for save in fresh veteran; do
  "$helpers/monkey.sh" sanitize "$save" 1 "$seeds" "$taps" 6 | grep -v " held in "
done
"$helpers/levels.sh" release veteran "$levels"
for job in "${started[@]}"; do
  wait "$job"
done
wait "$builds" || {
  cat build/robustness-builds.log
  exit 1
}

"$helpers/threads.sh" &
threads=$!
"$helpers/fuzz.sh" "$fuzz_seconds"
wait "$threads"
echo "The game survived the monkey, the kills, $levels levels in a row, the fuzzers and ThreadSanitizer."
