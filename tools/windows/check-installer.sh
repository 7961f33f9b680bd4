#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer and the zip as a person meets them, in a fresh Wine prefix
# under Xvfb:
# - the installer, silently (/S): the programs, the Start-menu entry, the
#   entry in the Apps list (name, version, publisher) and the .orlith
#   registration are there; the installed window comes up on the screen; the
#   installed command line answers; the uninstaller (/S) takes all of it away.
# - the zip, unpacked into a folder whose name has spaces and Chinese
#   characters: its window comes up and its command line writes comp.txt.
# Exits 77 (skipped) when the packages have not been made.
#   tools/windows/check-installer.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
installer=$(ls "$build"/orlith-concrete-*-win64.exe 2>/dev/null | head -1)
zip=$(ls "$build"/orlith-concrete-*-win64.zip 2>/dev/null | head -1)
if [ -z "$installer" ] || [ -z "$zip" ]; then
  echo "no installer or zip in $build: tools/windows/build.sh packs them"
  exit 77
fi
version=$(basename "$installer" | sed 's/^orlith-concrete-\(.*\)-win64\.exe$/\1/')

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# A display of its own, on a number no other server has.
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
cleanup() {
  wineserver -k 2>/dev/null || true
  kill $xvfb 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wineboot --init >/dev/null 2>&1
wineserver --wait

# What a screen reader asks of the window, built here.
x86_64-w64-mingw32-gcc-posix -municode -O1 -o "$work/probe.exe" "$here/probe.c"

failures=0
check() {  # description, then the command that must succeed
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
unix() { winepath -u "$1" 2>/dev/null; }
# The window of a program comes up on the screen within a minute; then the
# command given after it, if any, must succeed while it is there.
window_shows() {
  local program=$1
  shift
  wine "$program" >/dev/null 2>&1 &
  local shown=1
  for _ in $(seq 60); do
    if xdotool search --onlyvisible --name "Brenlow" >/dev/null 2>&1; then shown=0; break; fi
    sleep 1
  done
  if [ $shown = 0 ] && [ $# -gt 0 ]; then
    sleep 2
    "$@" || shown=1
  fi
  wineserver -k 2>/dev/null || true
  wineserver --wait 2>/dev/null || true
  return $shown
}
registry_has() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | grep -q "$3"; }

start=$SECONDS
wine "$installer" /S
wineserver --wait
echo "installed in $((SECONDS - start)) s"
# Wine runs the installer as an administrator: it installs for all users.
folder=$(unix 'C:\Program Files\Orlith concrete')
menu=$(unix 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orlith concrete')
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orlith concrete'
check "the programs are in $folder" test -f "$folder/orlith-concrete.exe" -a -f "$folder/orlith-concrete-cli.exe"
check "the window's printing is beside them" test -f "$folder/orlith-concrete-print.dll"
check "the Start-menu entry" test -f "$menu/Orlith concrete.lnk"
check "the Apps list has its version" registry_has "$uninstall" DisplayVersion "$version"
check "the Apps list has its publisher" registry_has "$uninstall" Publisher Orlith
check ".orlith opens with the program" registry_has 'HKLM\Software\Classes\Orlith.Concrete.Project\shell\open\command' '' orlith-concrete.exe
check "the installed window comes up and offers screen readers its UI Automation tree" \
  window_shows "$folder/orlith-concrete.exe" wine "$work/probe.exe" uia Brenlow
check "the installed command line answers" \
  bash -c "wine '$folder/orlith-concrete-cli.exe' --version | tr -d '\r' | grep -qx 'orlith-concrete-cli $version'"

wine "$folder/Uninstall.exe" /S
wineserver --wait
sleep 2  # the uninstaller's copy removes the folder after it ends
wineserver --wait
check "the uninstaller removed the folder" test ! -e "$folder"
check "the uninstaller removed the Start-menu entry" test ! -e "$menu"
check "the uninstaller removed the Apps entry" bash -c "! wine reg query '$uninstall' >/dev/null 2>&1"
check "the uninstaller removed .orlith" bash -c "! wine reg query 'HKLM\\Software\\Classes\\.orlith' >/dev/null 2>&1"

# The zip in a folder with spaces and Chinese characters.
portable=$(unix 'C:\users\Public\Documents\项目 1')
mkdir -p "$portable"
(cd "$portable" && unzip -q "$zip")
unpacked=$portable/$(basename "$zip" .zip)
check "the zip's window comes up from $unpacked" window_shows "$unpacked/orlith-concrete.exe"
check "the zip's command line writes comp.txt there" \
  bash -c "cd '$unpacked' && wine ./orlith-concrete-cli.exe comp --class C30 -o comp.txt && test \$(wc -c <comp.txt) = 1165"

echo "$failures failed"
[ "$failures" = 0 ]
