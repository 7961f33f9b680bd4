# SPDX-License-Identifier: MIT
# Shared by the Windows build scripts: the cache folder, the packages the
# cross-build needs, and Debian's source of a package.

# Where the cross-built libraries stay between builds.
windows_cache=${ORLITH_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orlith-concrete/windows}
mkdir -p "$windows_cache"

# The MinGW-w64 compilers (POSIX threads), the tools, NSIS, Wine and what
# building Debian's sources takes; for the tests under Wine, GoogleTest's
# source, the fonts the offscreen platform reads, Xvfb, xdotool and unzip.
install_windows_packages() {
  local wanted=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-tools nsis
    wine wine64 dpkg-dev nasm ninja-build cmake xvfb zip qt6-base-dev qt6-base-dev-tools
    qt6-tools-dev-tools qt6-translations-l10n googletest fonts-liberation fonts-dejavu-core
    fonts-wqy-microhei xdotool unzip)
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}

# The installed version of a binary package (the source of the same version
# is what gets built).
installed_version() {
  dpkg-query -W -f='${Version}' "$1"
}

# Unpacks Debian's source of a package at a version into a folder (once);
# prints the folder. The deb-src entries exist only while it downloads: they
# are the machine's own deb entries with their type changed.
debian_source() {
  local package=$1 version=$2 into=$3
  local unpacked
  unpacked=$(find "$into" -maxdepth 1 -type d -name "${package}-*" 2>/dev/null | head -1)
  if [ -z "$unpacked" ]; then
    mkdir -p "$into"
    local deb822=/etc/apt/sources.list.d/orlith-source.sources
    local oneline=/etc/apt/sources.list.d/orlith-source.list
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] && [ "$f" != "$deb822" ] && sed 's/^Types: deb$/Types: deb-src/' "$f" && echo
    done >"$deb822"
    grep -hE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      sed 's/^deb /deb-src /' >"$oneline" || true
    apt-get update -qq
    local fetched=0
    (cd "$into" && apt-get source -qq "$package=$version" >/dev/null 2>&1) || fetched=$?
    rm -f "$deb822" "$oneline"
    apt-get update -qq
    [ "$fetched" = 0 ] || { echo "apt-get source $package=$version failed" >&2; return 1; }
    unpacked=$(find "$into" -maxdepth 1 -type d -name "${package}-*" | head -1)
  fi
  [ -n "$unpacked" ] || { echo "could not unpack the source of $package $version" >&2; return 1; }
  echo "$unpacked"
}
