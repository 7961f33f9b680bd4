#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a cross-built Windows program under Wine: the cross-built Qt's DLLs and
# the MinGW runtime's DLLs on its path (its plugins come from the qt.conf that
# build.sh writes beside the programs), in a Wine prefix of the
# cache's own (made on first use, without Mono and Gecko, which nothing here
# needs). CTest runs every Windows test through it.
#   tools/windows/wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
windows_cache=${ORLITH_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orlith-concrete/windows}
export WINEPREFIX=${ORLITH_WINEPREFIX:-$windows_cache/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
qt=${ORLITH_WINDOWS_QT:-$(cat "$here/build/windows/qt-prefix" 2>/dev/null || true)}
[ -n "$qt" ] || { echo "wine-run.sh: no cross-built Qt (run tools/windows/build.sh)" >&2; exit 2; }
windows() { printf 'Z:%s' "${1//\//\\}"; }
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
# Wine keeps the host's QT_* variables from Windows programs (they are meant
# for the host's Qt); its WINEQT_* form reaches them as QT_*. Tests set
# QT_QPA_PLATFORM=offscreen, for one.
while IFS='=' read -r name _; do
  [[ $name == QT_* ]] && export "WINE$name=${!name}"
done < <(env)
export WINEPATH="$(windows "$qt/bin");$(windows "$runtime");$(windows /usr/x86_64-w64-mingw32/lib)"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
exec wine "$@"
