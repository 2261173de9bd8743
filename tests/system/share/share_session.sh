#!/bin/bash
# One program's run across a share that drops and comes back, and across a
# lock that another computer keeps: each result finished meanwhile is kept
# on this computer with its trial log and the data folder it belongs to,
# and is written there once, with its log, as soon as the folder answers
# again: at the next exercise's end, or at the next start. A read-only share
# and a lock kept by another computer are told apart from a share gone.
#
#   share_session.sh WORKER
#
# Exits 77 (skipped) where namespaces or mounts cannot be made.
set -u
worker=$(realpath "$1")
. "$(dirname "$0")/rig.sh"

rig_test

# A session of computer I: commands go in through descriptor 3, and each
# answer is read from the file said<I>.
start_session() {
  local i=$1
  shift
  rm -f "$RIG_DIR/commands$i"
  mkfifo "$RIG_DIR/commands$i"
  exec 3<>"$RIG_DIR/commands$i"
  : >"$RIG_DIR/said$i"
  # Its own reading end, so that it sees the end when descriptor 3 closes.
  rig_run "$i" "$worker" session "$@" <"$RIG_DIR/commands$i" >"$RIG_DIR/said$i" 3>&-
  SESSION_PID=$RIG_PID
  SESSION_LINES=0
  answer "$i" start
}

# answer I WHAT: the next line computer I says, after WHAT was asked.
answer() {
  local step
  SESSION_LINES=$((SESSION_LINES + 1))
  for step in $(seq 300); do
    [ "$(wc -l <"$RIG_DIR/said$1")" -ge "$SESSION_LINES" ] && break
    sleep 0.1
  done
  LAST=$(sed -n "${SESSION_LINES}p" "$RIG_DIR/said$1")
  [ -n "$LAST" ] || fail "no answer to $2"
}

# ask I COMMAND EXPECTED
ask() {
  echo "$2" >&3
  answer "$1" "$2"
  [ "$LAST" = "$3" ] || fail "$2: computer $1 said '$LAST', not '$3'"
}

end_session() {
  exec 3>&-
  wait "$SESSION_PID" || fail "the session ended badly: $(cat "$RIG_DIR/said$1")"
}

scores() {
  tr -d '\r' <"$RIG_DIR/share/Paul.txt" | awk '{ print $2 }' | tr '\n' ' '
}

logged() {
  grep -c '^Exercice' "$RIG_DIR/share/Essais/Paul.txt"
}

rig_start "$(mktemp -d)" || fail "sshd did not start"
rig_mount 1 || fail "sshfs could not mount"
pending="$RIG_DIR/home1/data/Clignomot/resultats-en-attente.txt"

# The share drops during the session and comes back during it.
start_session 1
[ "$LAST" = "start replayed=0 waiting=0" ] || fail "first start: $LAST"
ask 1 "append 10" "ok replayed=0"
rig_share_drops 1
ask 1 "append 20" "kept 1 gone"
[ -z "$(ls -A "$RIG_DIR/pc1")" ] || fail "written into the empty mount point: $(ls -A "$RIG_DIR/pc1")"
folder=$(cut -d' ' -f1 "$pending" | head -n 1)
folder=$(printf '%b' "${folder//%/\\x}") # percent-encoded
[ "$folder" = "$RIG_DIR/pc1" ] || fail "the result kept aside names the folder '$folder'"
rig_restart_server 3>&- || fail "sshd did not start again"
rig_mount 1 3>&- || fail "sshfs could not mount again"
ask 1 "append 30" "ok replayed=1"
[ "$(scores)" = "10 20 30 " ] || fail "after the share came back, Paul.txt holds: $(scores)"
[ "$(logged)" = 3 ] || fail "after the share came back, the trial log holds $(logged) exercises"

# It drops again, and is back only after the program was closed.
rig_share_drops 1
ask 1 "append 40" "kept 1 gone"
end_session 1
rig_restart_server || fail "sshd did not start again"
rig_mount 1 || fail "sshfs could not mount again"
start_session 1 --wait 1000
[ "$LAST" = "start replayed=1 waiting=0" ] || fail "next start: $LAST"
[ "$(scores)" = "10 20 30 40 " ] || fail "after the next start, Paul.txt holds: $(scores)"
[ "$(logged)" = 4 ] || fail "after the next start, the trial log holds $(logged) exercises"
[ ! -e "$pending" ] || fail "results still wait: $(cat "$pending")"

# Another computer keeps the lock: the result and its log wait here. (No
# program but the session may hold descriptor 3, the session's input.)
rig_mount 2 3>&- || fail "sshfs could not mount for computer 2"
rig_run 2 "$worker" hold "$RIG_DIR/holding" 3>&-
holder=$RIG_PID
rig_wait_for "$RIG_DIR/holding" || fail "computer 2 did not take the lock"
echo "append 50" >&3
answer 1 "append 50"
[ "$LAST" = "kept 1 busy" ] || fail "append 50 while the lock is kept: $LAST"
kill -KILL "$(rig_worker_pid)"
wait "$holder" 2>/dev/null
rm -f "$RIG_DIR/share/Clignomot.lock" # its computer is switched off and on
ask 1 "append 60" "ok replayed=1"
[ "$(scores)" = "10 20 30 40 50 60 " ] || fail "after the lock was free, Paul.txt holds: $(scores)"
[ "$(logged)" = 6 ] || fail "after the lock was free, the trial log holds $(logged) exercises"
end_session 1

# A share mounted read-only says so.
rig_mount 3 ro || fail "sshfs could not mount read-only"
rig_run 3 "$worker" append 70 >"$RIG_DIR/said3"
wait "$RIG_PID"
[ "$(cat "$RIG_DIR/said3")" = "kept 1 readonly" ] || fail "on a read-only share: $(cat "$RIG_DIR/said3")"
echo "PASS: every result kept aside reached the share once, with its trial log"
