#!/bin/bash
# with_speechd.sh COMMAND...: runs COMMAND with a Speech Dispatcher of its
# own, as on a desktop where the voice is installed: the espeak-ng module,
# French by default, reached through SPEECHD_ADDRESS on a socket in a folder
# of its own. The tester's own daemon, settings and sound card play no part:
# the audio goes to libao's null driver, so that a machine without a sound
# card speaks as well, only silently. Exits with COMMAND's code; 77 (skipped)
# when Speech Dispatcher or its espeak-ng module is not installed.
set -u
daemon=$(command -v speech-dispatcher)
module=""
for dir in /usr/lib/speech-dispatcher-modules /usr/lib/*/speech-dispatcher-modules; do
  [ -x "$dir/sd_espeak-ng" ] && module="$dir" && break
done
if [ -z "$daemon" ] || [ -z "$module" ]; then
  echo "SKIP: Speech Dispatcher and its espeak-ng module are not installed" \
    "(speech-dispatcher, speech-dispatcher-espeak-ng)"
  exit 77
fi
tmp=$(mktemp -d)
chmod 700 "$tmp"
daemon_pid=""
cleanup() {
  # The daemon ends its modules before it ends itself.
  [ -n "$daemon_pid" ] && kill "$daemon_pid" 2>/dev/null && wait "$daemon_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
# Stopped from outside, it still ends the daemon, which would otherwise wait
# for clients for ever (Timeout 0).
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$tmp/conf/modules" "$tmp/home" "$tmp/log" "$tmp/runtime"
chmod 700 "$tmp/runtime"
# Read by libao in the daemon, which plays what the module makes, and in the
# module should it play itself: both take the daemon's home.
printf 'default_driver=null\nquiet\n' >"$tmp/home/.libao"
socket="$tmp/speechd.sock"
cat >"$tmp/conf/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "$socket"
Timeout 0
LogLevel 2
LogDir "$tmp/log"
DefaultVolume 100
DefaultLanguage "fr"
DefaultModule "espeak-ng"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
# The module's settings as installed, if they are, else its defaults.
if [ -f /etc/speech-dispatcher/modules/espeak-ng.conf ]; then
  cp /etc/speech-dispatcher/modules/espeak-ng.conf "$tmp/conf/modules/"
else
  : >"$tmp/conf/modules/espeak-ng.conf"
fi
# In the foreground (-s), so that its process id is the one to end.
env HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime" XDG_CONFIG_HOME="$tmp/home/.config" \
  "$daemon" -s -C "$tmp/conf" -m "$module" -c unix_socket -S "$socket" -t 0 \
  -P "$tmp/speechd.pid" >"$tmp/log/daemon.out" 2>&1 &
daemon_pid=$!
for ((step = 0; step < 600; step++)); do
  [ -S "$socket" ] && break
  kill -0 "$daemon_pid" 2>/dev/null || {
    cat "$tmp"/log/*
    echo "FAIL: Speech Dispatcher did not start"
    exit 1
  }
  sleep 0.1
done
[ -S "$socket" ] || { cat "$tmp"/log/*; echo "FAIL: Speech Dispatcher gave no socket"; exit 1; }
export SPEECHD_ADDRESS="unix_socket:$socket"
# Should this daemon fail, the client must not start the tester's own in its
# place: libspeechd runs SPEECHD_CMD to start one, and false refuses.
export SPEECHD_CMD=/bin/false
"$@"
status=$?
exit "$status"
