#!/usr/bin/env bash
# Builds the source package in a clean chroot, as a Debian buildd builds it, and checks the
# result: a minimal Debian 12 ("bookworm") made by mmdebstrap from the package mirror this
# machine's apt uses (its buildd variant: the essential packages and build-essential), into
# which only the source package's Build-Depends are installed; there the package is built with
# its tests (dpkg-buildpackage -b), and the .deb it makes must be the one that
# scripts/build-deb.sh makes on this machine: byte for byte when both builds had the same
# versions of the build dependencies, as their .buildinfo files record them; when the mirror
# has newer ones than this machine has installed, the versions that differ are shown, and the
# packages must hold the same files but for the executable's build id (a hash that takes in the
# debugging information the newer toolchain or C library brings, which is not shipped):
#   scripts/build-deb-chroot.sh
# It needs root (or sudo) and the mirror, and takes a few minutes; the chroot is thrown away.
# The results are in build-deb-chroot/: the chroot's .deb, .buildinfo and build log.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
if ! command -v mmdebstrap >/dev/null; then
  echo "Installing: mmdebstrap"
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends mmdebstrap
fi

# The usual package, and the source package the chroot builds from.
scripts/build-deb.sh >/dev/null
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
usual=build-deb/brisol_${version}_${arch}.deb

out=$PWD/build-deb-chroot
rm -rf "$out"
mkdir -p "$out"
cp build-deb/brisol_"$version".dsc build-deb/brisol_"$version".tar.* "$out/"

# The mirror and suites this machine's apt reads, for the main archive, the updates and the
# security archive alike.
sources=
for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
  if [ -s "$file" ]; then sources=$file; break; fi
done
[ -n "$sources" ] || { echo "no apt sources on this machine" >&2; exit 1; }

jobs=${BRISOL_JOBS:-$(nproc)}
start=$SECONDS
# In the chroot: the build dependencies from the source package, the build as a buildd runs it
# (as root, which Rules-Requires-Root: no makes a plain build), the .deb and the log back out.
build="cd /build && dpkg-source -x brisol_$version.dsc brisol-$version >/dev/null &&
  apt-get -o APT::Get::Build-Dep-Automatic=true build-dep -y -qq ./brisol-$version >/dev/null &&
  cd brisol-$version && DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -b -us -uc"
"${sudo[@]}" mmdebstrap --variant=buildd --mode=root --quiet \
  --include=ca-certificates,debian-archive-keyring \
  --customize-hook="mkdir -p \"\$1/build\"" \
  --customize-hook="copy-in $out/brisol_$version.dsc $(ls "$out"/brisol_"$version".tar.*) /build" \
  --customize-hook="chroot \"\$1\" sh -c '$build' >$out/build.log 2>&1 || { tail -40 $out/build.log; exit 1; }" \
  --customize-hook="copy-out /build/brisol_${version}_${arch}.deb /build/brisol_${version}_${arch}.buildinfo $out" \
  bookworm /dev/null "$sources"
took=$((SECONDS - start))

tests=$(grep -E '^[0-9]+% tests passed' "$out/build.log" || true)
echo "Built in a clean bookworm chroot in ${took} s: ${tests:-no test summary}"
chroot_deb=$out/brisol_${version}_${arch}.deb
sha256sum "$chroot_deb" "$usual"
if cmp -s "$chroot_deb" "$usual"; then
  echo "The chroot's package is the usual one, byte for byte"
  exit 0
fi

# The build dependencies each build had, "package (= version)" a line.
build_depends() {
  sed -n '/^Installed-Build-Depends:/,/^[^ ]/{/^ /p}' "$1" | sed 's/^ *//; s/,$//' | sort
}
differing=$(diff <(build_depends build-deb/brisol_"${version}"_"${arch}".buildinfo) \
  <(build_depends "$out/brisol_${version}_${arch}.buildinfo") | grep '^[<>]' || true)
if [ -z "$differing" ]; then
  echo "The chroot's package differs from $usual, built with the same versions" >&2
  exit 1
fi
echo "The build dependencies' versions that differ (< this machine, > the chroot):"
printf '%s\n' "$differing" | sed 's/^/  /'
# Both packages unpacked, each ELF file without its build id and the debug link named from it;
# the lists of checksums, which those change, are left out.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for side in usual chroot; do
  deb=$usual
  [ $side = chroot ] && deb=$chroot_deb
  dpkg-deb -R "$deb" "$work/$side"
  rm -f "$work/$side/DEBIAN/md5sums"
  find "$work/$side" -type f -exec sh -c 'head -c 4 "$1" | grep -q "ELF" &&
    objcopy --remove-section=.note.gnu.build-id --remove-section=.gnu_debuglink "$1"' _ {} \;
done
if ! diff -r "$work/usual" "$work/chroot"; then
  echo "The chroot's package holds other files than $usual" >&2
  exit 1
fi
echo "The chroot's package is the usual one but for the build id, which the versions above change"
