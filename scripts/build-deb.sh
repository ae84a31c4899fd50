#!/usr/bin/env bash
# Builds the Debian package of Ornis Flex and prints its path on the last line.
#
# usage: scripts/build-deb.sh [BUILD_DIR]
#
# BUILD_DIR (default: build-deb, beside the sources) is reused when it is
# configured already: its programs are brought up to date, not rebuilt. A
# new one is configured as a release build without tests and benchmarks.
# The package is made by CPack's DEB generator (dependencies from
# dpkg-shlibdeps) into BUILD_DIR/packages: ornisflex_<version>_<arch>.deb.
# ORNIS_NO_SETUP=1 skips installing the build's Debian packages.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$src/build-deb}"
jobs="${ORNIS_JOBS:-$(nproc)}"

if [ "${ORNIS_NO_SETUP:-0}" != 1 ]; then
  bash "$src/scripts/setup-debian.sh"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORNIS_BUILD_TESTS=OFF -DORNIS_BUILD_BENCH=OFF >/dev/null
fi
if grep -q '^ORNIS_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "build-deb.sh: $build is a sanitizer build; a package needs a release build" >&2
  exit 2
fi
if grep -q '^ORNIS_BUILD_TESTS:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "build-deb.sh: $build builds the tests too; use a build folder without them" >&2
  exit 2
fi
# Everything that is installed: the programs, their data, manual pages.
cmake --build "$build" -j "$jobs" >&2
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB) >&2
deb="$(ls "$build"/packages/ornisflex_*.deb)"
echo "$deb"
