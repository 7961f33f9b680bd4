#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build from a fresh clone: the cross-built Qt and libjpeg-turbo
# (from the cache, or built first), then the program, its command line and
# the tests with the `windows` preset, and the installer and the portable zip
# in build/windows. tools/windows/wine-run.sh runs them under Wine;
# `ctest --preset windows` runs the tests.
#   bash tools/windows/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$(date +%s)
ORLITH_WINDOWS_QT=$(bash tools/windows/build-qt.sh)
ORLITH_WINDOWS_JPEG=$(bash tools/windows/build-jpeg.sh)
export ORLITH_WINDOWS_QT ORLITH_WINDOWS_JPEG
cmake --preset windows >/dev/null
cmake --build --preset windows
# The installer and the portable zip.
(cd build/windows && cpack -G "NSIS;ZIP" >cpack.log) || { cat build/windows/cpack.log; exit 1; }
ls -l build/windows/orlith-concrete-*-win64.exe build/windows/orlith-concrete-*-win64.zip >&2
echo "Windows build done in $(($(date +%s) - start)) s" >&2
