#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time and peak memory of the program, set against the smallest Qt
# Widgets window (a label and a button), run alternately on the same display.
# Time: from process start to the end of the window's first paint (for the
# program, the first with the chart in it), every control painted. Memory:
# peak resident (VmHWM) at that moment; the minimal window is measured twice, at its own
# size and at the program's (667 x 595), since a window's pixels are memory
# too. Medians over the runs.
#   tools/measure-startup.sh [runs]   (default 31; build first; uses $DISPLAY,
#                                      or Qt's offscreen platform without one)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-31}
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
measure() {  # prints "microseconds kB"
  local start painted memory
  start=$(date +%s%N)
  read -r painted memory < <("$@" 2>/dev/null)
  echo "$(( (painted - start) / 1000 )) $memory"
}
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
pt=() pm=() mt=() mm=() sm=()
for _ in $(seq "$runs"); do
  read -r t m < <(measure build/default/startup-probe); pt+=("$t"); pm+=("$m")
  read -r t m < <(measure build/default/minimal-window); mt+=("$t"); mm+=("$m")
  read -r t m < <(measure build/default/minimal-window 667 595); sm+=("$m")
done
pt=$(median "${pt[@]}") mt=$(median "${mt[@]}")
pm=$(median "${pm[@]}") mm=$(median "${mm[@]}") sm=$(median "${sm[@]}")
echo "platform: ${QT_QPA_PLATFORM:-xcb on $DISPLAY}, $runs runs each, medians"
echo "program:        $((pt / 1000)).$((pt % 1000 / 100)) ms to the chart on screen, peak $(mb "$pm")"
echo "minimal window: $((mt / 1000)).$((mt % 1000 / 100)) ms to its first paint,  peak $(mb "$mm"), $(mb "$sm") at 667 x 595"
awk -v p="$pt" -v m="$mt" -v pm="$pm" -v mm="$mm" -v sm="$sm" 'BEGIN {
  printf "time ratio %.2f; memory %+.1f MB (%+.1f MB against the window of the same size)\n",
         p / m, (pm - mm) / 1024, (pm - sm) / 1024 }'
