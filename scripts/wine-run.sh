#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: the Windows build's
# CMAKE_CROSSCOMPILING_EMULATOR, through which ctest runs the test programs and lists their cases.
#   scripts/wine-run.sh PREFIX PROGRAM [ARGUMENT...]
# The program runs in the Wine prefix PREFIX, made on first use with the null display driver
# (scripts/wine-prefix.sh), so nothing reaches the user's own prefix. The prefix's wineserver is
# started before the program, and stays 30 seconds after its last client, so that the programs
# run one after another share it.
#
# The program's output reaches the caller through files: the first program of a Wine session
# starts Wine's own processes, which live as long as the server and inherit that program's
# output, and a caller reading it through a pipe (ctest) would wait until they end.
#
# A test program always writes to its standard output (GoogleTest's first line, or the list of
# its cases). One that wrote nothing there never reached its own code: Wine failed to start it.
# That is said in the log, with Wine's exit status and messages, and such a start is tried once
# more. A program that started keeps its exit status, so a test's own failure still fails.
set -uo pipefail
prefix=${1:?usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]}
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$(dirname "$0")/wine-prefix.sh" --no-display "$prefix" || exit 1
# It returns once the server listens, and the server leaves the caller's session, so ctest does
# not end it with the test. A server already running for the prefix is kept (status 2).
wineserver -p30 </dev/null >/dev/null 2>&1

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2; do
  wine "$@" </dev/null >"$out" 2>"$err"
  status=$?
  if [ -s "$out" ]; then
    cat "$out"
    cat "$err" >&2
    exit $status
  fi
  {
    echo "wine-run.sh: $1 did not start (attempt $attempt of 2): it wrote nothing, and Wine" \
         "exited with status $status, saying:"
    if [ -s "$err" ]; then sed 's/^/  /' "$err"; else echo "  nothing"; fi
  } >&2
done
exit $((status == 0 ? 1 : status))
