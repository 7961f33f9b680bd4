#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt (qtbase) for Windows x64 from Debian's own source package of the
# host's Qt version, as shared libraries (the DLLs travel beside the program
# and can be replaced), with Debian's MinGW-w64. Debian's host tools (moc,
# rcc, uic, lrelease) serve the cross-build through QT_HOST_PATH, since the
# versions are the same. The result stays in a cache keyed by the source
# version, the options and the toolchain file; a second run with the same key
# reuses it. Prints where Qt is on standard output, and on standard error
# whether the cache was warm or cold and how long a build took.
#   tools/windows/build-qt.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/windows/common.sh
install_windows_packages

version=$(installed_version qt6-base-dev)
# Only what the program and its tests need: Core, Gui, Widgets, PrintSupport
# and Test, with the windows and offscreen platforms and the windowsvista
# style. Off:
# - network, sql, dbus, opengl, vulkan, xml, concurrent: unused;
# - jpeg and gif image formats: the program decodes its JPEGs with
#   libjpeg-turbo itself and has no GIF;
# - zstd: Debian's patch asks for a shared host libzstd;
# - tablet events: Debian's source has no src/3rdparty/wintab (its licence),
#   which only the windows plugin's tablet support reads. Screen readers go
#   through UI Automation, which needs no third-party source.
# - QGraphicsView and the print preview built on it: unused. (Direct2D stays:
#   without it Qt builds no DirectWrite font engine, and its print support
#   does not link.)
# The bundled zlib, PCRE2, libpng, HarfBuzz, FreeType and double-conversion
# stand in for the host's. Release, no debug information, optimised at -O1
# rather than Qt's -O2 (set in its source, below): a cold build then fits in
# CI's time, and nothing the program does waits on Qt's code for long. The
# program keeps its own flags.
qt_optimize=-O1
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DINPUT_opengl=no
  -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_printpreviewwidget=OFF
  -DFEATURE_printpreviewdialog=OFF
  -DFEATURE_printsupport=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON)
key=$( (echo "$version $qt_optimize"; printf '%s\n' "${options[@]}"; cat cmake/mingw-w64.cmake) |
  sha256sum | cut -c1-16)
prefix=$windows_cache/qt-$key

if [ -f "$prefix/.complete" ]; then
  echo "Qt for Windows: cache warm ($prefix)" >&2
  echo "$prefix"
  exit 0
fi
echo "Qt for Windows: cache cold, building qtbase $version (about half an hour on two cores)" >&2
start=$(date +%s)
source=$(debian_source qt6-base "$version" "$windows_cache/source")
# Qt's optimisation level for GCC, in the source's one place for it.
sed -i '/^if(GCC OR CLANG AND NOT WASM)/,/^endif()/ s/set(QT_CFLAGS_OPTIMIZE "[^"]*")/set(QT_CFLAGS_OPTIMIZE "'"$qt_optimize"'")/' \
  "$source/cmake/QtCompilerOptimization.cmake"
build=$windows_cache/qt-build-$key
rm -rf "$build" "$prefix"
cmake -S "$source" -B "$build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$windows_cache/qt-configure.log" ||
  { tail -40 "$windows_cache/qt-configure.log"; exit 1; }
cmake --build "$build" >"$windows_cache/qt-build.log" ||
  { grep -B2 -A12 "FAILED" "$windows_cache/qt-build.log" | head -60; exit 1; }
cmake --install "$build" --strip >/dev/null
rm -rf "$build"
touch "$prefix/.complete"
echo "Qt for Windows: built in $(($(date +%s) - start)) s" >&2
echo "$prefix"
