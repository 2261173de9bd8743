#!/bin/bash
# The folder lock trusts no other computer's clock and no process id from
# another process namespace, and a holder that stalled past the stale time
# loses its write instead of overwriting the change of the computer that
# took the lock over:
# - a computer whose clock is two minutes ahead waits for a live holder;
# - a holder stopped (SIGSTOP) between its reading and its writing finds,
#   once started again, that the lock is no longer its own, and writes
#   nothing: the other computer's name stays;
# - two sessions of one system (one host name, one kernel, two process
#   namespaces, as on a terminal server) never take each other's live lock.
#
#   lock_trust.sh WORKER
#
# Exits 77 (skipped) where namespaces or mounts cannot be made.
set -u
worker=$(realpath "$1")
. "$(dirname "$0")/rig.sh"

rig_test
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$faketime" ] || fail "libfaketime is not installed"

listed() {
  [ -e "$RIG_DIR/share/CLASSES.txt" ] || return 0
  tr -d '\r' <"$RIG_DIR/share/CLASSES.txt" | iconv -f WINDOWS-1252 -t UTF-8 | tr '\n' ' '
}

# hold I MARKER: computer I takes the lock and keeps it; HOLDER is its
# process as seen here.
hold() {
  rm -f "$2"
  rig_run "$1" "$worker" hold "$2"
  HOLDER_RUN=$RIG_PID
  HOLDER=$(rig_worker_pid) || fail "computer $1 did not start"
  rig_wait_for "$2" || fail "computer $1 did not take the lock"
}

let_go() {
  kill -KILL "$HOLDER"
  wait "$HOLDER_RUN" 2>/dev/null
  rm -f "$RIG_DIR/share/Clignomot.lock" # its computer is switched off and on
}

rig_start "$(mktemp -d)" || fail "sshd did not start"
rig_mount 1 || fail "sshfs could not mount for computer 1"
rig_mount 2 || fail "sshfs could not mount for computer 2"

hold 1 "$RIG_DIR/holding"
rig_expect 2 "a computer two minutes ahead, the lock held" "failed busy" \
  env LD_PRELOAD="$faketime" FAKETIME=+2m FAKETIME_DONT_FAKE_MONOTONIC=1 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$worker" add --wait 1500 Zoé
[ -z "$(listed)" ] || fail "written under another computer's lock: $(listed)"
let_go

rig_run 1 "$worker" add --stale 2000 --stall "$RIG_DIR/stalled" Anne >"$RIG_DIR/said1"
stalled_run=$RIG_PID
stalled=$(rig_worker_pid) || fail "computer 1 did not start"
rig_wait_for "$RIG_DIR/stalled" || fail "computer 1 did not read the list under the lock"
kill -STOP "$stalled"
rig_expect 2 "taking over the lock of a stalled computer" "ok" \
  "$worker" add --stale 2000 --wait 8000 Bruno
rm -f "$RIG_DIR/stalled"
kill -CONT "$stalled"
wait "$stalled_run"
[ "$(cat "$RIG_DIR/said1")" = "failed lost" ] || fail "the stalled computer said: $(cat "$RIG_DIR/said1")"
[ "$(listed)" = "Bruno " ] || fail "after the stalled computer went on, CLASSES.txt holds: $(listed)"

hold 1 "$RIG_DIR/holding"
rig_expect 1 "another session of the same system, the lock held" "failed busy" \
  "$worker" add --wait 1500 Chloé
[ "$(listed)" = "Bruno " ] || fail "written under another session's lock: $(listed)"
let_go
echo "PASS: no lock was taken from a live holder, no write landed without its lock"
