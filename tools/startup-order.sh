#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lists the program's own functions that its start-up runs, for the linker to
# lay out together (cmake/startup-order.cmake says why): the start-up probe
# run once under Valgrind's callgrind, to the end of its first paint, and the
# functions that ran in its executable, by name. Run it again when the
# start-up's code has changed much; tools/measure-startup.sh shows the
# effect.
#   tools/startup-order.sh   (build first; needs valgrind; uses $DISPLAY, or
#                             Qt's offscreen platform without one)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --demangle=no --dump-instr=no \
  --callgrind-out-file="$work/calls.%p" build/default/startup-probe >/dev/null 2>&1
list=cmake/startup-order.txt
{
  echo "# The functions the window's start-up runs (tools/startup-order.sh)."
  # Callgrind names each object and function once, by number, and refers to
  # it by number after: "ob=(3) /path", later "ob=(3)"; likewise "fn=".
  awk '
    match($0, /^c?ob=\([0-9]+\)/) {
      id = substr($0, RSTART, RLENGTH); sub(/^c?ob=/, "", id)
      name = substr($0, RLENGTH + 2)
      if (name != "") object[id] = name
      if ($0 ~ /^ob=/) current = object[id]
      next
    }
    match($0, /^c?fn=\([0-9]+\)/) {
      id = substr($0, RSTART, RLENGTH); sub(/^c?fn=/, "", id)
      name = substr($0, RLENGTH + 2)
      if (name != "") function_[id] = name
      if ($0 ~ /^fn=/ && current ~ /\/startup-probe$/) print function_[id]
    }' "$work"/calls.* | grep -v '^0x\|^(' | LC_ALL=C sort -u
} >"$list"
echo "$(($(wc -l <"$list") - 1)) functions in $list"
