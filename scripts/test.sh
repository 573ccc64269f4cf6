#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# CI (.ci/run) sets MMA_WERROR=ON: a warning fails the build there.
cmake --preset debug -DMMA_WERROR="${MMA_WERROR:-OFF}" >/dev/null
cmake --build --preset debug
ctest --preset debug "$@"
