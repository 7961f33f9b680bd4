#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time (process start to the end of the chart's first paint) and peak
# resident memory of the program, as medians over several runs on Qt's
# offscreen platform.
#   tools/measure-startup.sh [runs]   (default 15; build first)
set -euo pipefail
cd "$(dirname "$0")/.."
probe=build/default/startup-probe
runs=${1:-15}
times=() memories=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  read -r painted memory < <(QT_QPA_PLATFORM=offscreen "$probe" 2>/dev/null)
  times+=($(( (painted - start) / 1000 )))
  memories+=("$memory")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
time=$(median "${times[@]}")
echo "start to first paint: median $((time / 1000)).$((time % 1000 / 100)) ms over $runs runs"
echo "peak resident memory: median $(( $(median "${memories[@]}") / 1024 )).$(( $(median "${memories[@]}") % 1024 * 10 / 1024 )) MB"
