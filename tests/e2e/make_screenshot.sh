#!/usr/bin/env bash
# Makes docs/screenshot.png: the real brisol window in the middle of a game, on a private Xvfb,
# played by xdotool clicks and photographed with ImageMagick's import. The picture is shown at
# twice its size, pixel for pixel.
#
#   tests/e2e/make_screenshot.sh [BRISOL_EXECUTABLE [OUT.png]]
set -euo pipefail
cd "$(dirname "$0")/../.."
brisol=$(realpath "${1:-build/ui/brisol}")
out=${2:-docs/screenshot.png}

work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a command to succeed.
poll() {
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "make_screenshot: timed out waiting for: $*" >&2
  return 1
}

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
poll test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"

mkdir "$work/config"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$brisol" 2>/dev/null &
game=$!
poll xdotool search --onlyvisible --name '^Brisol$'
window=$(xdotool search --onlyvisible --name '^Brisol$' | head -n1)
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
top=$((Y + HEIGHT - 192))

# Three crosses, each answered by a ring; no side can have five yet.
for cell in 36 19 44; do
  xdotool mousemove $((X + cell / 8 * 24 + 12)) $((top + cell % 8 * 24 + 12)) click 1
  sleep 0.5
done
xdotool mousemove 639 479
sleep 0.5
import -window "$window" -filter point -resize 200% "$out"
echo "wrote $out"
