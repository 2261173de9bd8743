#!/bin/sh
# Installs what the tests need, builds, and runs every test.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" test
"$root/tools/build.sh"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)"
