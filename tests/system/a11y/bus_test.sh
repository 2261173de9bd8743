#!/bin/bash
# What a screen reader hears: starts PROBE (the program's windows on test
# doubles) under a virtual X server, with a session bus and the accessibility
# bus of at-spi2-core, and reads its windows through that bus with pyatspi.
# PROBE writes the accessible names it gave its controls, then says READY.
#
#   bus_test.sh PROBE
#
# Exits 77 (skipped) when Xvfb, dbus-run-session, at-spi2-core or
# python3-pyatspi is missing (tools/deps.sh test installs them).
set -u
probe=$1
here=$(cd "$(dirname "$0")" && pwd)
readonly PYTHON=/usr/bin/python3 # Debian's, where python3-pyatspi lives

skip() {
  echo "SKIP: $*"
  exit 77
}

if [ -z "${CLIGNOMOT_BUS_SESSION:-}" ]; then
  command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed"
  command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is not installed"
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
  "$PYTHON" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
  # A session bus of its own, gone with the test; the accessibility bus is
  # started on it when first asked for.
  CLIGNOMOT_BUS_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

tmp=$(mktemp -d)
xvfb_pid=""
probe_pid=""
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null && wait "$probe_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$tmp/probe.log" ] && { echo "--- probe output ---"; cat "$tmp/probe.log"; }
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 600); do
  grep -q '^[0-9][0-9]*$' "$tmp/display" 2>/dev/null && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$tmp/display" || fail "Xvfb gave no display number"
export DISPLAY=":$(cat "$tmp/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

mkdir "$tmp/work"
(cd "$tmp/work" && exec "$probe" "$tmp/expected") >"$tmp/probe.log" 2>&1 &
probe_pid=$!
for _ in $(seq 600); do
  grep -q '^READY$' "$tmp/probe.log" && break
  kill -0 "$probe_pid" 2>/dev/null || fail "the probe ended before its windows were shown"
  sleep 0.1
done
grep -q '^READY$' "$tmp/probe.log" || fail "the probe did not show its windows"

"$PYTHON" "$here/bus_names.py" "$tmp/expected" Clignomot || fail "the screen reader's view differs"
