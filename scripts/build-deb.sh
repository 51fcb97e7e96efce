#!/usr/bin/env bash
# Builds the Debian source package and the binary package build-deb/brisol_1.0_amd64.deb with
# the distribution's own tools (dpkg-buildpackage, debhelper), after installing what the build
# needs and nothing more: the build dependencies of debian/control. The build runs in a copy of
# the tree under build-deb/, so the work tree is left as it was; the package's tests that need no
# display run in it with only the programs Build-Depends brings on the search path
# (DEB_BUILD_OPTIONS=nocheck leaves them out but for those that start other programs).
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
install() {
  echo "Installing: $*"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "$@"
}
# The tools that read debian/control; then whatever it asks for.
dpkg-query -W -f='${Status}\n' dpkg-dev 2>/dev/null | grep -q 'install ok installed' ||
  { "${sudo[@]}" apt-get update -qq && install dpkg-dev; }
if ! unmet=$(dpkg-checkbuilddeps 2>&1); then
  missing=$(sed -n 's/.*Unmet build dependencies: //p' <<<"$unmet" | sed 's/([^)]*)//g; s/|[^ ]*//g')
  "${sudo[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  install $missing
fi

out=$PWD/build-deb
version=$(dpkg-parsechangelog -S Version)
src=$out/brisol-$version
rm -rf "$out"
mkdir -p "$src"
# The files git knows of, as they are in the work tree (changes not yet committed included).
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf - | tar -xf - -C "$src"

jobs=${BRISOL_JOBS:-$(nproc)}
# The source package (a native one: the tarball is made from the copy) and the binary package
# land beside the copy, in build-deb/.
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc)

# Without its tests the build has not shown that Build-Depends brings every program they call:
# the test programs that start programs by name are built in the package's own tree and run
# with those alone (debian/build-depends-path), as the tests run in a build that has them.
case " ${DEB_BUILD_OPTIONS:-} " in
  *" nocheck "*)
    tree=$src/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
    echo "Running the tests that start programs, with only what Build-Depends installs"
    cmake "$tree" -DBRISOL_TESTS=ON >/dev/null
    mapfile -t starting <"$tree/tests-starting-programs.txt"
    cmake --build "$tree" -j "$jobs" --target "${starting[@]%% *}" >/dev/null
    "$src/debian/build-depends-path" "$tree/build-depends-programs"
    for test in "${starting[@]}"; do
      (cd "$tree" && env PATH="$tree/build-depends-programs" QT_QPA_PLATFORM=offscreen \
        XDG_CONFIG_HOME="$tree/test-config" "${test#* }" --gtest_brief=1)
    done
    ;;
esac
rm -rf "$src"
ls "$out"/*.dsc "$out"/*.deb
