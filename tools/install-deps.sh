#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that building, running and testing need.
# Packages already present are left alone; nothing is downloaded at build time.
#   install-deps.sh          everything: the program, its tests and benchmarks
#   install-deps.sh --app    what building and running the window needs
#   install-deps.sh --fuzz   everything, and clang for the fuzz targets
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev libjpeg62-turbo-dev lld
  fonts-liberation fonts-wqy-microhei qt6-translations-l10n
)
if [ "${1:-}" != "--app" ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev libgmp-dev
    appstream desktop-file-utils lintian dpkg-dev file poppler-utils locales shared-mime-info
    calculix-ccx
  )
fi
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-14-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
fi

# The tests write numbers under a comma locale: German, generated once.
if [ "${1:-}" != "--app" ] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  $sudo locale-gen >/dev/null
fi
