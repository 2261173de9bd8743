#!/bin/bash
# under_xvfb.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on a virtual X server of
# its own with one screen of that size, through Qt's xcb platform and with no
# window manager, as a board's computer may run the program.
# Exits 77 (skipped) when Xvfb is not installed.
set -u
size=$1
shift
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed (tools/deps.sh test installs xvfb)"
  exit 77
fi
tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for ((step = 0; step < 600; step++)); do
  grep -q '^[0-9][0-9]*$' "$tmp/display" 2>/dev/null && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$tmp/display" || { echo "FAIL: Xvfb gave no display number"; exit 1; }
export DISPLAY=":$(cat "$tmp/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
