#!/usr/bin/env bash
# Usage: threads.sh [--build-only]
# Builds the tests of the network, the phone's plug-ins, the tester channel and the saves' writer under
# ThreadSanitizer, and runs them: these are the paths on which other threads talk to the main loop.
set -euo pipefail
cd "$(dirname "$0")/../.."

programs=(test-engine test-sdk test-framework test-tester test-platform-services test-Game)
nice scripts/build.sh threads "${programs[@]}"
[[ ${1:-} != --build-only ]] || exit 0
mkdir -p build/threads/robustness
printf '%s\n' "${programs[@]}" | TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/scripts/robustness/threads.supp" xargs -P ${#programs[@]} -I{} bash -c \
  'nice build/threads/bin/{} >build/threads/robustness/{}.log 2>&1 && echo "{} held under ThreadSanitizer" ||
   { cat build/threads/robustness/{}.log; echo "{} FAILED"; exit 1; }'
