#!/bin/bash
# The memory benchmark as a screen reader's user runs the program: on an X
# server (Xvfb), with a session bus of its own and Qt's accessibility bridge
# on, and a listener registered on the accessibility bus for every event, so
# that every window opened and closed also goes through the bus of
# at-spi2-core.
#
#   bench/memory_a11y.sh [BENCH]     BENCH defaults to build/bench/bench_memory
#
# Needs Xvfb, dbus-run-session, at-spi2-core and python3-pyatspi
# (tools/deps.sh test).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:-$root/build/bench/bench_memory}

if [ -z "${CLIGNOMOT_BUS_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null 2>&1 || { echo "dbus-run-session is missing: run tools/deps.sh test" >&2; exit 1; }
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is missing" >&2; exit 1; }
  CLIGNOMOT_BUS_SESSION=1 exec dbus-run-session -- \
    "$root/tests/support/under_xvfb.sh" 1280x1024 bash "$0" "$bench"
fi

tmp=$(mktemp -d)
listener_pid=""
cleanup() {
  # The listener's main loop does not end on SIGTERM.
  [ -n "$listener_pid" ] && kill -KILL "$listener_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The accessibility bus is started on the session bus when first asked for;
# asking now keeps its start out of the first round.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null
# A screen reader listens to every event: only then does the program send
# them all.
/usr/bin/python3 "$root/bench/a11y_listener.py" 2>/dev/null &
listener_pid=$!
sleep 1
"$bench"
