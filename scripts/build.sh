#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]
# Installs what is missing and builds a preset of CMakePresets.json into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
cmake --build --preset "$preset" --target "${@:-all}" >&2
