#!/bin/bash
# under_openbox.sh WIDTHxHEIGHT COMMAND...: runs COMMAND as under_xvfb.sh
# does, with the openbox window manager on that display, as an ordinary
# desktop runs the program: the manager, not the program, decides which
# window stands above which, and a test reads its order with
# xprop -root _NET_CLIENT_LIST_STACKING.
# Exits 77 (skipped) when Xvfb, openbox or xprop is not installed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --on-display ]; then
  for tool in openbox xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (tools/deps.sh test installs it)"
      exit 77
    fi
  done
  size=$1
  shift
  exec bash "$here/under_xvfb.sh" "$size" bash "$0" --on-display "$@"
fi
shift

tmp=$(mktemp -d)
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
# openbox with its own empty configuration: the defaults of any desktop.
mkdir -p "$tmp/config" "$tmp/cache" "$tmp/data"
XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" XDG_DATA_HOME="$tmp/data" \
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
wm_pid=$!
# The manager is ready once it names itself on the root window.
for ((step = 0; step < 600; step++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  cat "$tmp/openbox.log"
  echo "FAIL: openbox did not take the screen"
  exit 1
fi
"$@"
