#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where the program's memory at its first paint goes, set against the
# minimal window of the same size: the resident kB of each mapping (library,
# font, binary, heap, anonymous memory) in both, largest difference first.
#   tools/memory-by-mapping.sh   (build first; uses $DISPLAY, or Qt's
#                                 offscreen platform without one)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ORLITH_SMAPS_FILE=$work/program build/default/startup-probe >/dev/null 2>&1
ORLITH_SMAPS_FILE=$work/minimal build/default/minimal-window 667 595 >/dev/null 2>&1
# Resident kB per mapping name (anonymous ones as "[anon]"), for one file.
resident() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anon]"; next }
       /^Rss:/ { kb[name] += $2 }
       END { for (n in kb) print n, kb[n] }' "$1" | sort
}
join -a1 -a2 -e0 -o 0,1.2,2.2 <(resident "$work/program") <(resident "$work/minimal") |
  awk '{ d = $2 - $3; total += d; if (d != 0) printf "%d\t%+6d kB  %6d %6d  %s\n", d, d, $2, $3, $1 }
       END { printf "%d\t%+6d kB  in all (program, minimal window)\n", 1e9, total }' |
  sort -k1,1nr | cut -f2-
