#!/usr/bin/env bash
# Usage: check-levels.sh [OPTION...]
# Plays every shipped layout with the search over throw times and with the bot, and prints the table of what
# each level's layouts can earn. Options go to `vantrelo-levelmaker check`: --plays 20, --only 8.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release vantrelo-levelmaker
build/release/bin/vantrelo-levelmaker check --levels assets/levels --jobs "$(nproc)" "$@"
