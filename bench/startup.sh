#!/usr/bin/env bash
# Start-up benchmark: the game against a bare Qt window (bench/baseline.cpp), each started
# fresh and timed from outside by bench-watch, interleaved so that a busy moment of the
# machine falls on both alike. Prints the medians and the ratios game / baseline last.
#
# usage: bench/startup.sh BUILD_DIR
# environment: BENCH_RUNS (runs of each program, default 10), BENCH_IDLE (seconds of idle
# watched per run, default 5)
set -euo pipefail

build=${1:?usage: startup.sh BUILD_DIR}
runs=${BENCH_RUNS:-10}
idle=${BENCH_IDLE:-5}
watch=$build/bench/bench-watch
game=$build/enchant-emulator
baseline=$build/bench/bench-baseline
for program in "$watch" "$game" "$baseline"; do
    [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 1; }
done

source "$(dirname "$0")/environment.sh"

run() { # PROGRAM OUTPUT
    if ! bench_env "$watch" "$idle" "$1" >>"$2" 2>>"$work/errors.log"; then
        echo "startup.sh: watching $1 failed:" >&2
        cat "$work/errors.log" >&2
        exit 1
    fi
}

# One start of each first, not counted, so that neither pays for a cold file cache.
run "$game" "$work/warm-up"
run "$baseline" "$work/warm-up"
for round in $(seq "$runs"); do
    echo "run $round of $runs" >&2
    if ((round % 2)); then
        run "$game" "$work/game"
        run "$baseline" "$work/baseline"
    else
        run "$baseline" "$work/baseline"
        run "$game" "$work/game"
    fi
done

# FILE KEY: the median of KEY over the runs in FILE.
median() {
    sed -n "s/.*\\b$2=\\([0-9.]*\\).*/\\1/p" "$1" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# FILE KEY: the largest KEY over the runs in FILE.
largest() {
    sed -n "s/.*\\b$2=\\([0-9.]*\\).*/\\1/p" "$1" | sort -g | tail -n 1
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { # RATIO BOUND
    awk -v r="$1" -v b="$2" 'BEGIN { print (r <= b) ? "met" : "MISSED" }'
}

kills=$(cat "$work/game" "$work/baseline" | grep -c 'closed=0' || true)
for who in game baseline; do
    declare "${who}_map=$(median "$work/$who" map_ms)"
    declare "${who}_frame=$(median "$work/$who" frame_ms)"
    declare "${who}_rss=$(median "$work/$who" rss_kb)"
    declare "${who}_ticks=$(largest "$work/$who" idle_ticks)"
    declare "${who}_us=$(largest "$work/$who" idle_us)"
done
map_ratio=$(ratio "$game_map" "$baseline_map")
frame_ratio=$(ratio "$game_frame" "$baseline_frame")
rss_ratio=$(ratio "$game_rss" "$baseline_rss")
idle_verdict=$([ "$game_ticks" = 0 ] && echo met || echo MISSED)

echo
echo "Start-up of $game against $baseline: $runs runs each, interleaved, on Xvfb $display with no window manager."
echo "Medians from exec; peak RSS is VmHWM after start-up and $idle s idle; idle CPU is the largest over the runs."
[ "$kills" = 0 ] || echo "Warning: $kills runs did not end on a window-manager close and were killed."
printf '%-14s %12s %14s %14s %15s %12s\n' "" "first map ms" "first frame ms" "peak RSS KiB" "idle CPU ticks" "idle CPU us"
printf '%-14s %12s %14s %14s %15s %12s\n' game "$game_map" "$game_frame" "$game_rss" "$game_ticks" "$game_us"
printf '%-14s %12s %14s %14s %15s %12s\n' baseline "$baseline_map" "$baseline_frame" "$baseline_rss" "$baseline_ticks" \
    "$baseline_us"
printf '%-14s %12s %14s %14s\n' game/baseline "$map_ratio" "$frame_ratio" "$rss_ratio"
echo "targets: first frame <= 1.15 x baseline: $(verdict "$frame_ratio" 1.15); peak RSS <= 1.15 x baseline:" \
    "$(verdict "$rss_ratio" 1.15); zero CPU over $idle s idle: $idle_verdict"
