#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the options given.
set -euo pipefail
project=$(dirname "$0")

"$project/scripts/build.sh" release
exec "$project/build/release/bin/vantrelo" "$@"
