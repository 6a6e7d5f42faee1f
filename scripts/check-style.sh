#!/usr/bin/env bash
# Checks the formatting, the layers and what clang-tidy finds in the game and its tools.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release
find src tools tests bench cmake \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format-19 --dry-run --Werror
scripts/check-layers.py
find src tools -name '*.cpp' -print0 |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy-19 --quiet -p build/release 2>&1 | sed '/warnings\? generated\.$/d'
echo "Formatting, layers and clang-tidy are clean."
