#!/bin/sh
# Installs what the tests need, builds, and runs every test in the everyday
# build (build/). The checking build (Debug, AddressSanitizer with
# LeakSanitizer, UndefinedBehaviorSanitizer, warnings as errors) is
# tools/test-sanitize.sh.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/tools/deps.sh" test
"$root/tools/build.sh"
cd "$root/build"
ctest --output-on-failure -j"$jobs"
