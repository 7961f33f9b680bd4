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
# Where the tests' runner finds the DLLs when ctest runs later.
echo "$ORLITH_WINDOWS_QT" >build/windows/qt-prefix
cmake --build --preset windows
echo "Windows build done in $(($(date +%s) - start)) s" >&2
