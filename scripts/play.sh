#!/usr/bin/env bash
# Builds the game (release) and starts it. Arguments go to mma.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target mma
exec build/release/app/mma "$@"
