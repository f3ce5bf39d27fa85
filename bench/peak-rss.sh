#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Peak resident memory (maximum RSS as /usr/bin/time -v gives it) of long
# headless runs, against their short forms and against the bare SDL2 program:
#   - the self-playing career, 20 quests and 2000 quests from new saves;
#   - a headless quest (1-1 played by the pilot, 1800 frames) and the bare
#     program drawing the busiest field's frame headless.
# Usage: bench/peak-rss.sh [BUILD_DIR] [RUNS]   (default build, 3 runs each)
# The data folders go to /dev/shm (the careers' saves are not what is measured).
set -euo pipefail
build=${1:-build}
runs=${2:-3}
work=$(mktemp -d /dev/shm/tk-peak-rss.XXXXXX)
trap 'rm -rf "$work"' EXIT

peak_kb() { # command... -> its maximum RSS in KiB
  /usr/bin/time -f "%M" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || {
    echo "failed: $*" >&2
    cat "$work/stderr" >&2
    exit 1
  }
  tail -n 1 "$work/time"
}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# The busiest field's frame, written by the render benchmark.
TOCKLARK_BENCH_FRAME_DIR="$work/busiest" "$build/bench/bench_render_frame" \
  --benchmark_filter=DrawOnly --benchmark_min_time=0.01 >/dev/null 2>&1

declare -A result
for n in 20 2000; do
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/career"
    peak_kb "$build/tocklark" --headless --autoplay "$n" --seed 1 --data-dir "$work/career"
  done | median > "$work/m"
  result[career$n]=$(cat "$work/m")
done
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/quest"
  peak_kb "$build/tocklark" --headless --stage 1:1 --bot --frames 1800 --dt 0.0166 --data-dir "$work/quest"
done | median > "$work/m"
result[quest]=$(cat "$work/m")
for ((i = 0; i < runs; i++)); do
  peak_kb "$build/bench/bench_bare_frame" --headless --frame "$work/busiest"
done | median > "$work/m"
result[bare]=$(cat "$work/m")

awk -v a="${result[career20]}" -v b="${result[career2000]}" -v q="${result[quest]}" -v r="${result[bare]}" 'BEGIN {
  printf "career 20 quests    %8.1f MiB\n", a / 1024
  printf "career 2000 quests  %8.1f MiB  (%.3f x the 20-quest one; target at most 1.10)\n", b / 1024, b / a
  printf "headless quest      %8.1f MiB\n", q / 1024
  printf "bare program        %8.1f MiB  (the quest is %.3f x; target at most 1.15)\n", r / 1024, q / r
}'
