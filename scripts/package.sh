#!/usr/bin/env bash
# Builds the Debian package: a Release build with the prefix /usr in its own
# build folder, then cpack. Prints the path of the .deb.
#
#   scripts/package.sh [build-dir]    (default: build-package)
#   JOBS=4 scripts/package.sh         (parallel build jobs; default 2)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-package}
jobs=${JOBS:-2}

# Debian's own hardening flags (stack protector, fortify, relro, now), as a
# package built by debhelper would get them.
export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS-hardening=+bindnow}
export CPPFLAGS=${CPPFLAGS-$(dpkg-buildflags --get CPPFLAGS)}
export CXXFLAGS="${CXXFLAGS-$(dpkg-buildflags --get CXXFLAGS)} $CPPFLAGS"
export LDFLAGS=${LDFLAGS-$(dpkg-buildflags --get LDFLAGS)}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEH_BUILD_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
# Progress goes to standard error; standard output is only the package's path.
cmake --build "$build" -j "$jobs" >&2
rm -f "$build"/*.deb
if ! (cd "$build" && cpack -G DEB >cpack.log 2>&1); then
  cat "$build/cpack.log" >&2
  exit 1
fi

debs=("$build"/*.deb)
[[ -f ${debs[0]} ]] || { echo "package: cpack made no .deb" >&2; exit 1; }
echo "${debs[0]}"
