#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds libjpeg-turbo for Windows x64 as a static library from Debian's
# source package of the host's version, into the same cache as Qt (keyed by
# version and toolchain file). Prints where it is on standard output.
#   tools/windows/build-jpeg.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/windows/common.sh
install_windows_packages

version=$(installed_version libjpeg62-turbo-dev)
key=$( (echo "$version"; cat cmake/mingw-w64.cmake) | sha256sum | cut -c1-16)
prefix=$windows_cache/jpeg-$key
if [ -f "$prefix/.complete" ]; then
  echo "libjpeg-turbo for Windows: cache warm ($prefix)" >&2
  echo "$prefix"
  exit 0
fi
start=$(date +%s)
source=$(debian_source libjpeg-turbo "$version" "$windows_cache/source")
build=$windows_cache/jpeg-build-$key
rm -rf "$build" "$prefix"
# The SIMD paths (nasm) as on the host: the decoded pixels are the same.
cmake -S "$source" -B "$build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_ASM_NASM_COMPILER=nasm \
  >"$windows_cache/jpeg-configure.log" || { tail -30 "$windows_cache/jpeg-configure.log"; exit 1; }
cmake --build "$build" >"$windows_cache/jpeg-build.log" ||
  { tail -40 "$windows_cache/jpeg-build.log"; exit 1; }
cmake --install "$build" >/dev/null
rm -rf "$build"
touch "$prefix/.complete"
echo "libjpeg-turbo for Windows: built in $(($(date +%s) - start)) s" >&2
echo "$prefix"
