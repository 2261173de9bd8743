#!/bin/bash
# under_weston.sh WIDTHxHEIGHT COMMAND...: runs COMMAND as a client of a
# Wayland compositor of its own (Weston's headless backend, one output of that
# size at 60 Hz), through Qt's wayland platform, as on a Wayland desktop.
# Weston starts drawing each frame 16 ms before its end, so a client has the
# whole frame to answer a frame callback, and it reports when each frame is
# presented. Exits 77 (skipped) when Weston or Qt's wayland platform is not
# installed.
set -u
size=$1
shift
if ! command -v weston >/dev/null 2>&1; then
  echo "SKIP: Weston is not installed (tools/deps.sh test installs weston)"
  exit 77
fi
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  echo "SKIP: Qt's wayland platform is not installed (qt6-wayland)"
  exit 77
fi
tmp=$(mktemp -d)
chmod 700 "$tmp"
weston_pid=""
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
cat >"$tmp/weston.ini" <<INI
[core]
repaint-window=16
idle-time=0
[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
panel-position=none
INI
export XDG_RUNTIME_DIR="$tmp"
socket=clignomot-$$
# A desktop's compositor runs at a real-time priority (KWin, or mutter through
# rtkit), so that its frames keep their pace whatever else the computer does:
# so does this one where the system allows it.
rt=""
chrt -f 1 true 2>/dev/null && rt="chrt -f 1"
$rt weston --backend=headless-backend.so --socket="$socket" --config="$tmp/weston.ini" \
  --width="${size%x*}" --height="${size#*x}" --idle-time=0 >"$tmp/weston.log" 2>&1 &
weston_pid=$!
for ((step = 0; step < 600; step++)); do
  [ -S "$tmp/$socket" ] && grep -q "launching '.*weston-desktop-shell'" "$tmp/weston.log" && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$tmp/weston.log"; echo "FAIL: Weston did not start"; exit 1; }
  sleep 0.1
done
[ -S "$tmp/$socket" ] || { cat "$tmp/weston.log"; echo "FAIL: Weston gave no socket"; exit 1; }
export WAYLAND_DISPLAY="$socket"
unset DISPLAY
export QT_QPA_PLATFORM=wayland
# The headless compositor has no keyboard: Qt's text input would look for one
# and crash on the first key a test sends. A desktop has one.
export QT_IM_MODULE=none
"$@"
