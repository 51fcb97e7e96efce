#!/usr/bin/env bash
# Builds the Debian package build-deb/brisol_1.0-1_amd64.deb with the distribution's own tools
# (dpkg-buildpackage, debhelper), after installing what the build needs. The build runs in a
# copy of the tree under build-deb/, so the work tree is left as it was.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# Whatever debian/control asks for beyond that.
if ! unmet=$(dpkg-checkbuilddeps 2>&1); then
  missing=$(sed -n 's/.*Unmet build dependencies: //p' <<<"$unmet" | sed 's/([^)]*)//g; s/|[^ ]*//g')
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: $missing"
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends $missing
fi

out=$PWD/build-deb
version=$(dpkg-parsechangelog -S Version)
src=$out/brisol-${version%-*}
rm -rf "$out"
mkdir -p "$src"
# The files git knows of, as they are in the work tree (changes not yet committed included).
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf - | tar -xf - -C "$src"

jobs=${BRISOL_JOBS:-$(nproc)}
# The results land beside the copy, in build-deb/.
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b)
rm -rf "$src"
ls "$out"/*.deb
