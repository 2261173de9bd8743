#!/bin/sh
# The checking build: Debug, AddressSanitizer with LeakSanitizer,
# UndefinedBehaviorSanitizer and warnings as errors, in build-sanitize/, and
# every test run there. The benchmarks are left out.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/tools/deps.sh" test
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCLIGNOMOT_SANITIZE=ON -DCLIGNOMOT_BENCH=OFF >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs"
cd "$root/build-sanitize"
ctest --output-on-failure -j"$jobs"
