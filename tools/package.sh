#!/bin/sh
# Builds the Debian package from a release build in build-deb/:
# build-deb/clignomot_<version>_amd64.deb.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# dpkg-dev brings dpkg-shlibdeps, which names the library packages.
"$root/tools/deps.sh" test
cmake -S "$root" -B "$root/build-deb" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCLIGNOMOT_BENCH=OFF >/dev/null
cmake --build "$root/build-deb" -j"$(nproc)"
cd "$root/build-deb"
rm -f clignomot_*.deb
cpack -G DEB
