#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build from a fresh clone: the cross-built Qt and libjpeg-turbo
# (from the cache, or built first), then the program and its command line
# with the `windows` preset. tools/windows/wine-run.sh runs them under Wine.
#   bash tools/windows/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$(date +%s)
ORLITH_WINDOWS_QT=$(bash tools/windows/build-qt.sh)
ORLITH_WINDOWS_JPEG=$(bash tools/windows/build-jpeg.sh)
export ORLITH_WINDOWS_QT ORLITH_WINDOWS_JPEG
cmake --preset windows >/dev/null
# Where the runner finds the DLLs when it runs later, and where Qt finds its
# plugins for the programs run from the build folder (the packages carry
# their own).
echo "$ORLITH_WINDOWS_QT" >build/windows/qt-prefix
printf '[Paths]\nPrefix=Z:%s\n' "$ORLITH_WINDOWS_QT" >build/windows/qt.conf
cmake --build --preset windows
echo "Windows build done in $(($(date +%s) - start)) s" >&2
