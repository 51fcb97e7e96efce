#!/usr/bin/env bash
# Builds the native 64-bit Windows executable from the same sources with MinGW-w64, and the zip
# and the installer a Windows user gets (installs what is missing first):
#   scripts/build-win.sh
# The results: build-win/ui/brisol.exe, build-win/brisol-1.0-win64.zip and
# build-win/brisol-1.0-win64.msi.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build-win -G Ninja --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-win -j "$jobs"
cmake --build build-win -j "$jobs" --target zip msi
echo "Built build-win/ui/brisol.exe, build-win/brisol-1.0-win64.zip and build-win/brisol-1.0-win64.msi"
