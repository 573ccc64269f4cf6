#!/usr/bin/env bash
# The whole seeded fights of BM_WholeFight (seeds 1 to 3, in-process) run by each benchmark
# binary in turn, RUNS times: the median game seconds per wall-clock second (load and fight) and
# the median CPU milliseconds of a fight with its hand-over and teardown. Taking turns lets every
# binary see the same load on the machine; the best run shows what a quiet machine gives.
# Goal: 2,000 game seconds per wall-clock second.
#   bench/fight-speed.sh [RUNS] [BENCH_MATCH_BINARY...]   (defaults: 9 runs, the release build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-9}"
shift || true
binaries=("$@")
[ ${#binaries[@]} -gt 0 ] || binaries=(build/release/bench/bench_match)
declare -A speed cpu
for ((i = 0; i < runs; i++)); do
    for b in "${binaries[@]}"; do
        line=$("$b" --benchmark_filter='WholeFight' 2>/dev/null | grep '^BM_WholeFight')
        # BM_WholeFight/iterations:3  <wall> ms  <cpu> ms  3 game_s=... game_s_per_wall_s=...
        speed[$b]+="$(sed -E 's/.*game_s_per_wall_s=([0-9.]+)(k?).*/\1 \2/' <<<"$line" |
            awk '{ printf "%.0f ", $2 == "k" ? $1 * 1000 : $1 }')"
        cpu[$b]+="$(awk '{ print $4 }' <<<"$line") "
    done
done
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
best() { tr ' ' '\n' | grep -v '^$' | sort -n | tail -1; }
for b in "${binaries[@]}"; do
    echo "$b: median of $runs runs: $(median <<<"${speed[$b]}") game s per wall s (best $(best <<<"${speed[$b]}")), $(median <<<"${cpu[$b]}") ms of CPU a fight"
done
