#!/usr/bin/env bash
# Prints the round and result lines of seeded autoplay fights, to compare a build before and
# after a speed change: the lines must not change.
#   bench/seeded-fights.sh [MMA_BINARY] [SEEDS]   (defaults: the release build, 20 seeds)
set -euo pipefail
cd "$(dirname "$0")/.."
mma="${1:-build/release/app/mma}"
seeds="${2:-20}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
for seed in $(seq 1 "$seeds"); do
    rm -rf "$data"/*
    echo "seed $seed"
    "$mma" --headless --autoplay --scene MMA_GameScene --seed "$seed" --data-dir "$data" 2>/dev/null |
        grep -E '^(round|result)'
done
