#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the C++ code, builds the Debian source and
# binary packages (their tests that need no display run in the build) and checks them with
# lintian, then builds Brisol and runs the whole test suite: once as built for use
# (gcc), with the package unpacked into a scratch root (never installed on this machine) so that
# its files and its executable are tested too; once built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, where the fuzz targets also run for a bounded number of inputs;
# and once cross-compiled for Windows with MinGW-w64, its tests run through Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

echo "== format"
scripts/check-format.sh

jobs=$(nproc)
# Leak reports from the system's font and display libraries are not ours to fix.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_stack_use_after_return=1"

echo "== Debian package"
# The package's build runs the tests that need no display (debian/rules); the gcc stage below
# runs the same tests and the rest, so here the build leaves them out (building them costs about
# four minutes of processor time), unless BRISOL_PACKAGE_TESTS=1 asks for them.
if [ "${BRISOL_PACKAGE_TESTS:-0}" = 1 ]; then
  log=$(mktemp)
  BRISOL_JOBS=$jobs scripts/build-deb.sh | tee "$log"
  grep -q '^100% tests passed' "$log" || { echo "the package's build ran no tests" >&2; exit 1; }
  rm -f "$log"
else
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" BRISOL_JOBS=$jobs scripts/build-deb.sh
fi
deb=build-deb/brisol_1.0_amd64.deb
# The source and the binary packages, with every tag lintian knows: none may be left but the
# overrides in debian/, each with its reason.
lintian --pedantic --display-experimental --fail-on error,warning,info,pedantic,experimental \
  build-deb/brisol_1.0_amd64.changes
root=$PWD/build-deb/root
rm -rf "$root"
dpkg -x "$deb" "$root"
echo "== the package's files"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $3, $6}'

# The test builds are optimised as the program is but carry no debug information: nothing here
# reads it, and writing it is a fifth of the gcc build's time. The sanitizer build keeps the
# line tables its reports name the lines from.
no_debug_info=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")

echo "== build (gcc)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${no_debug_info[@]}" \
  -DBRISOL_PACKAGE_ROOT="$root"
cmake --build build -j "$jobs"
echo "== tests (gcc)"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== build (clang, ASan + UBSan, fuzzers)"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBRISOL_SANITIZE=ON -DBRISOL_FUZZ=ON -DBRISOL_BENCH=OFF
cmake --build build-san -j "$jobs"
echo "== tests (clang, ASan + UBSan, fuzzers)"
ctest --test-dir build-san --output-on-failure -j "$jobs"

echo "== build (Windows, MinGW-w64)"
cmake -S . -B build-win -G Ninja --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${no_debug_info[@]}"
cmake --build build-win -j "$jobs"
echo "== tests (Windows, through Wine)"
ctest --test-dir build-win --output-on-failure -j "$jobs"
