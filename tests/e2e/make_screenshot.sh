#!/usr/bin/env bash
# Makes docs/screenshot.png: the real brisol window in the middle of a game, on a private Xvfb,
# played by xdotool clicks and photographed with ImageMagick's import. The picture is shown at
# twice its size, pixel for pixel. With --frame, openbox manages the window and the picture
# (docs/screenshot-desktop.png, the one the AppStream metainfo names) shows it with the frame
# and title bar a desktop gives it.
#
#   tests/e2e/make_screenshot.sh [--frame] [BRISOL_EXECUTABLE [OUT.png]]
set -euo pipefail
cd "$(dirname "$0")/../.."
frame=""
if [ "${1:-}" = --frame ]; then
  frame=yes
  shift
fi
brisol=$(realpath "${1:-build/ui/brisol}")
out=${2:-docs/screenshot$([ -n "$frame" ] && echo -desktop).png}

work=$(mktemp -d)
xvfb=""
game=""
wm=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# X, Y, WIDTH and HEIGHT of the window's own area on the screen. xwininfo's absolute position
# is right under a window manager too, where xdotool's adds the frame's offset once more.
geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Waits up to ten seconds for a command to succeed.
poll() {
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "make_screenshot: timed out waiting for: $*" >&2
  cat "$work/brisol.log" >&2 2>/dev/null || true
  return 1
}

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
poll test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
if [ -n "$frame" ]; then
  HOME="$work" openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  poll sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q \"window id\""
fi

mkdir "$work/config"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$brisol" 2>"$work/brisol.log" &
game=$!
poll xdotool search --onlyvisible --name '^Brisol$'
window=$(xdotool search --onlyvisible --name '^Brisol$' | head -n1)
poll xdotool windowfocus --sync "$window"
geometry "$window"
top=$((Y + HEIGHT - 192))

# Three crosses, each answered by a ring; no side can have five yet.
for cell in 36 19 44; do
  xdotool mousemove $((X + cell / 8 * 24 + 12)) $((top + cell % 8 * 24 + 12)) click 1
  sleep 0.5
done
xdotool mousemove 639 479
sleep 0.5
if [ -n "$frame" ]; then
  # The frame's widths, left, right, top, bottom, around the window's own area.
  read -r left right above below < <(xprop -id "$window" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
  crop="$((WIDTH + left + right))x$((HEIGHT + above + below))+$((X - left))+$((Y - above))"
  import -window root -crop "$crop" +repage -filter point -resize 200% "$out"
else
  import -window "$window" -filter point -resize 200% "$out"
fi
echo "wrote $out"
