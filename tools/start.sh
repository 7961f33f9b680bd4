#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset default
cmake --build --preset default
if [ -x build/default/orlith-concrete ]; then
  exec build/default/orlith-concrete
fi
echo "The material model and its tests are built; the window is still to come."
