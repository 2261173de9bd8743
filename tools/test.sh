#!/bin/sh
# Installs what the tests need, builds, and runs every test: once in the
# everyday build (build/), then once more in a checking build
# (build-sanitize/: Debug, AddressSanitizer with LeakSanitizer,
# UndefinedBehaviorSanitizer, warnings as errors).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/tools/deps.sh" test
"$root/tools/build.sh"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

# The benchmarks are run by hand; the checking build leaves them out.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCLIGNOMOT_SANITIZE=ON -DCLIGNOMOT_BENCH=OFF >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs"
cd "$root/build-sanitize"
ctest --output-on-failure -j"$jobs"
