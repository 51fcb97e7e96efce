#!/usr/bin/env bash
# Installs the Debian packages Brisol needs to build, run and test, skipping those already there.
# Uses sudo when not run as root.
set -euo pipefail

packages=(
  # git: the format check lists the tracked files with it, and the package build exports them.
  git cmake ninja-build g++ pkg-config
  qt6-base-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  llvm clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool imagemagick x11-apps x11-utils openbox libxcb1-dev
  debhelper dpkg-dev lintian appstream desktop-file-utils man-db
  # The accessibility bus and the AT-SPI client library the end-to-end tests read brisol with.
  dbus-daemon at-spi2-core libatspi2.0-dev
  # The desktop's screen reader, which one end-to-end case listens to, and its speech service.
  orca speech-dispatcher
  # The end-to-end runs under real window managers: openbox, and xfwm4 in a D-Bus session of its
  # own; wmctrl for their requests, XFixes to read the server's cursor, xrdb to set the
  # desktop's font resolution.
  xfwm4 wmctrl libxcb-xfixes0-dev x11-xserver-utils
  # A Wayland session for the end-to-end runs: a headless weston with Xwayland, and Qt's Wayland
  # platform plugin for the native run.
  weston xwayland qt6-wayland
  # IceWM, whose Alt+F11 makes the active window fullscreen, for the result box held to its style.
  icewm
  # The Windows build: the cross compiler, and Wine with its fonts to run its tests; wixl
  # (msitools) builds its installer on Linux, which no hand-written MSI database could match,
  # and msiinfo (msitools) reads its tables back for the tests.
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine wixl msitools
)

# A package counts as installed once it is unpacked and configured, also while triggers it
# set off or awaits are still pending (another install may be running them).
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null |
    grep -Eq '^install ok (installed|triggers-pending|triggers-awaited)$'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# On a fresh machine the automatic updates may hold the package manager's locks: wait for them
# (up to ten minutes each) rather than fail at once. apt-get waits for dpkg's lock itself when
# given DPkg::Lock::Timeout, but not for the lock of the package lists that update takes: that
# one is tried again while another process holds it.
wait=(-o DPkg::Lock::Timeout=600)
deadline=$((SECONDS + 600))
until output=$("${sudo[@]}" apt-get "${wait[@]}" update -qq 2>&1); do
  if ! grep -q 'Could not get lock' <<<"$output" || [ $SECONDS -ge $deadline ]; then
    printf '%s\n' "$output" >&2
    exit 100
  fi
  echo "Waiting for another process to release the package lists' lock"
  sleep 5
done
[ -z "$output" ] || printf '%s\n' "$output"
"${sudo[@]}" apt-get "${wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
