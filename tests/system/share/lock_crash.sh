#!/bin/bash
# A lock left by a holder killed at any moment holds up the next save of its
# computer for no time: the lock is whole, and its process is known to be
# gone. A lock that names nobody is not taken sooner than the stale time:
# on a full disk a live holder's lock is empty too.
# - computer 1 saves in a loop and is killed (SIGKILL) at a random moment,
#   again and again; after each kill, the next save of that computer (same
#   system, same process namespace) must be made at once (the lock's wait
#   shorter than the stale time);
# - a holder on a full disk (a file-size limit: nothing can be written to
#   its lock) keeps its empty lock from another program of its computer and
#   from another computer for as long as it lives.
#
#   lock_crash.sh WORKER [KILLS]
#
# Exits 77 (skipped) where namespaces or mounts cannot be made. Prints the
# kills made and the locks found empty after them.
set -u
worker=$(realpath "$1")
kills=${2:-30}
. "$(dirname "$0")/rig.sh"

rig_test
command -v prlimit >/dev/null || fail "prlimit is not installed"

rig_start "$(mktemp -d)" || fail "sshd did not start"
rig_mount 1 || fail "sshfs could not mount for computer 1"
rig_mount 2 || fail "sshfs could not mount for computer 2"

# One computer's run: a worker killed at a random moment, then the next save
# there, with a wait shorter than the stale time; prints one line per kill:
# "empty", "whole" or "none" (the lock left), and what the save said.
rig_run 1 bash -c '
  worker=$1
  for kill in $(seq "$2"); do
    "$worker" work --seconds 60 >/dev/null 2>&1 &
    saving=$!
    sleep "0.$((RANDOM % 9 + 1))$((RANDOM % 10))"
    kill -KILL "$saving"
    wait "$saving" 2>/dev/null
    if [ ! -e Clignomot.lock ]; then left=none
    elif [ -s Clignomot.lock ]; then left=whole
    else left=empty; fi
    echo "$left $("$worker" append 5 --stale 60000 --wait 3000)"
  done' sh "$worker" "$kills" >"$RIG_DIR/kills"
wait "$RIG_PID"
empty=$(grep -c '^empty' "$RIG_DIR/kills")
held=$(grep -vc ' ok replayed=' "$RIG_DIR/kills")
echo "kills=$(wc -l <"$RIG_DIR/kills") empty_locks=$empty saves_held_up=$held"
[ "$(wc -l <"$RIG_DIR/kills")" = "$kills" ] || fail "the run was cut short: $(cat "$RIG_DIR/kills")"
[ "$empty" = 0 ] || fail "$empty kills left an empty lock"
[ "$held" = 0 ] || fail "$held saves were held up after a kill: $(grep -v ' ok replayed=' "$RIG_DIR/kills")"
rm -f "$RIG_DIR/share/Clignomot.lock"

# A holder on a full disk: its lock stays empty, and it lives.
rig_run 1 bash -c '
  worker=$1 marker=$2
  # Ignored, the signal of the file-size limit leaves the failed write.
  ( trap "" XFSZ; exec prlimit --fsize=1 "$worker" hold "$marker" ) &
  holder=$!
  for step in $(seq 600); do [ -e "$marker" ] && break; sleep 0.1; done
  [ -e "$marker" ] || { echo "no holder"; exit; }
  echo "lock bytes $(stat -c %s Clignomot.lock)"
  echo "here $("$worker" add --wait 3000 Anne)"
  touch "$marker.asked"
  wait "$holder"' sh "$worker" "$RIG_DIR/holding" >"$RIG_DIR/full"
full_run=$RIG_PID
rig_wait_for "$RIG_DIR/holding.asked" || fail "the full-disk holder's computer: $(cat "$RIG_DIR/full")"
rig_run 2 "$worker" add --wait 3000 Bruno >"$RIG_DIR/other"
wait "$RIG_PID"
{
  kill -KILL $(cat "/proc/$full_run/task/$full_run/children" 2>/dev/null) "$full_run"
  wait "$full_run"
} 2>/dev/null
[ "$(sed -n 1p "$RIG_DIR/full")" = "lock bytes 0" ] || fail "the full-disk holder's lock: $(cat "$RIG_DIR/full")"
[ "$(sed -n 2p "$RIG_DIR/full")" = "here failed busy" ] || fail "its own computer: $(cat "$RIG_DIR/full")"
[ "$(cat "$RIG_DIR/other")" = "failed busy" ] || fail "another computer: $(cat "$RIG_DIR/other")"
! grep -q -e Anne -e Bruno "$RIG_DIR/share/CLASSES.txt" || fail "written under a live holder's lock"
echo "PASS: no save waited after a killed holder; a full disk's live holder kept its lock"
