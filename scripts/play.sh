#!/usr/bin/env bash
# Installs what is missing, builds Brisol and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target brisol
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "brisol: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); to try it on a virtual X server instead: xvfb-run -a -s '-screen 0 640x480x24' build/ui/brisol" >&2
  exit 1
fi
exec build/ui/brisol
