#!/bin/sh
# Installs what the tests need, builds, and runs every test twice: in the
# everyday build (build/), then in the checking build (build-sanitize/:
# Debug, AddressSanitizer with LeakSanitizer, UndefinedBehaviorSanitizer,
# warnings as errors; tools/test-sanitize.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/tools/deps.sh" test
"$root/tools/build.sh"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")
"$root/tools/test-sanitize.sh"
