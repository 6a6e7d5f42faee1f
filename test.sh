#!/usr/bin/env bash
# Installs what is missing, and runs every test under AddressSanitizer and UndefinedBehaviorSanitizer.
# Options go to ctest: ./test.sh -R Shop
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh sanitize
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
