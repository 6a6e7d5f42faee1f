#!/usr/bin/env bash
# Usage: fuzz.sh SECONDS
# Builds the fuzzers and runs each for SECONDS, all at once, from its seeds and what earlier runs found.
set -euo pipefail
cd "$(dirname "$0")/../.."

nice scripts/build.sh fuzz
cmake build/fuzz -DVANTRELO_FUZZ_SECONDS="$1" >/dev/null
nice ctest --test-dir build/fuzz --parallel 8 --output-on-failure --no-tests=error
