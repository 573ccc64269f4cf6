#!/usr/bin/env bash
# The fixed cost of a run that starts, loads the fight scene, plays one frame and exits:
# the median wall-clock and CPU (user + system) milliseconds of RUNS runs of each binary,
# run in turn so that both see the same load on the machine. Goal: under 25 ms.
#   bench/start-cost.sh [RUNS] [MMA_BINARY...]   (defaults: 21 runs, the release build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-21}"
shift || true
binaries=("$@")
[ ${#binaries[@]} -gt 0 ] || binaries=(build/release/app/mma)
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
TIMEFORMAT='%R %U %S'
declare -A wall cpu
for ((i = 0; i < runs; i++)); do
    for b in "${binaries[@]}"; do
        rm -rf "${data:?}"/*
        t=$({ time "$b" --headless --autoplay --scene MMA_GameScene --seed 1 --frames 1 \
                  --data-dir "$data" >/dev/null 2>&1; } 2>&1)
        read -r r u s <<<"$t"
        wall[$b]+="$(awk -v r="$r" 'BEGIN { printf "%.0f ", r * 1000 }')"
        cpu[$b]+="$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.0f ", (u + s) * 1000 }')"
    done
done
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for b in "${binaries[@]}"; do
    echo "$b: median of $runs runs: wall $(median <<<"${wall[$b]}") ms, cpu $(median <<<"${cpu[$b]}") ms"
done
