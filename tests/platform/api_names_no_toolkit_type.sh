#!/bin/sh
# Fails when a header of the platform API (platform/*.h) names a Qt type outside a comment: the
# program is written against these headers, and a toolkit type there would tie it to Qt.
cd "$(dirname "$0")/../../platform" || exit 2
if grep -nE '^[^/]*\<Q[A-Z][A-Za-z]+\>' ./*.h; then
  echo "The API headers above name a toolkit type." >&2
  exit 1
fi
echo "No API header names a toolkit type."
