#!/usr/bin/env bash
# Makes the Wine prefix the Windows build's tests and benchmark run in, at the directory given
# (one that exists already is kept as it is):
#   scripts/wine-prefix.sh [--no-display] [--dpi N] DIR
# With --no-display the prefix uses Wine's null display driver: windows exist and take messages
# without any X server, as the unit tests want them. With --dpi its desktop has N dots per inch
# (LogPixels) instead of 96, as a scaled Windows desktop has.
#
# Every prefix beside DIR is a copy of one base prefix made once beside it (wine-prefix-base):
# making a prefix takes Wine a quarter of a minute, copying one a fraction of a second. In the
# base, Mono and Gecko are never looked for, so nothing reaches the network; Wine's own fonts are
# put in its font folder, so dialog sizes do not depend on the fonts the machine happens to have;
# and with no window manager Wine places and focuses its windows itself.
set -euo pipefail
display=x11
dpi=
while [ $# -gt 1 ]; do
  case $1 in
    --no-display) display=null; shift ;;
    --dpi) dpi=${2:?--dpi needs a number}; shift 2 ;;
    *) break ;;
  esac
done
prefix=${1:?usage: wine-prefix.sh [--no-display] [--dpi N] DIR}
case $prefix in
  /*) ;;
  *) prefix=$PWD/$prefix ;;  # Wine takes no relative prefix
esac
[ -f "$prefix/system.reg" ] && exit 0
mkdir -p "$(dirname "$prefix")"
# Test programs asking for the same prefix at once wait for one of them to make it.
exec 8>"$prefix.lock"
flock 8
[ -f "$prefix/system.reg" ] && exit 0

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
base=$(dirname "$prefix")/wine-prefix-base

# Made whole or not at all, each under a name of its own first: a run stopped half-way leaves
# no half-made prefix behind. Two prefixes asked for at once wait for one base.
exec 9>"$base.lock"
flock 9
if [ ! -f "$base/system.reg" ]; then
  tmp=$base.tmp.$$
  rm -rf "$tmp"
  WINEPREFIX=$tmp wineboot -u >/dev/null 2>&1
  WINEPREFIX=$tmp wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  WINEPREFIX=$tmp wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
  WINEPREFIX=$tmp wineserver -w
  mkdir -p "$tmp/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$tmp/drive_c/windows/Fonts/" 2>/dev/null || true
  mv "$tmp" "$base"
fi
flock -u 9

tmp=$prefix.tmp.$$
rm -rf "$tmp"
cp -a "$base" "$tmp"
if [ $display = null ]; then
  WINEPREFIX=$tmp wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
fi
if [ -n "$dpi" ]; then
  WINEPREFIX=$tmp wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" \
    /f >/dev/null 2>&1
fi
WINEPREFIX=$tmp wineserver -w
mv "$tmp" "$prefix"
