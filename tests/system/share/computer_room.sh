#!/bin/bash
# A computer room on one shared folder: N simulated computers, each on its
# own sshfs mount and in its own namespaces, add classes and pupils and
# append results at the same time; nothing may be lost. First a computer
# holding the lock is killed, so the others must take its lock over once it
# is stale.
#
#   computer_room.sh WORKER COMPUTERS ITERATIONS
#
# Exits 77 (skipped) where namespaces or mounts cannot be made.
set -u
worker=$(realpath "$1")
computers=$2
iterations=$3
readonly STALE_MS=1500
. "$(dirname "$0")/rig.sh"

rig_test

rig_start "$(mktemp -d)" || fail "sshd did not start: $(cat "$RIG_DIR/sshd.log" 2>/dev/null)"
for i in $(seq 0 "$computers"); do
  rig_mount "$i" || fail "sshfs could not mount for computer $i"
done

# Computer 0 takes the lock and dies holding it.
rig_run 0 "$worker" hold "$RIG_DIR/holding"
holder=$RIG_PID
for step in $(seq 600); do
  [ -e "$RIG_DIR/holding" ] && break
  sleep 0.1
done
[ -e "$RIG_DIR/holding" ] || fail "computer 0 did not take the lock"
kill -KILL "$(cat "/proc/$holder/task/$holder/children")"
wait "$holder" 2>/dev/null
[ -e "$RIG_DIR/share/Clignomot.lock" ] || fail "the killed computer left no lock"
grep -q '^ordinateur=poste0$' "$RIG_DIR/share/Clignomot.lock" || fail "the lock does not name poste0"

pids=()
expected=()
for i in $(seq 1 "$computers"); do
  rig_run "$i" "$worker" work "$iterations" --stale "$STALE_MS" --wait 30000
  pids+=("$RIG_PID")
  expected+=("poste$i=$iterations")
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
[ "$status" = 0 ] || fail "a computer could not finish its changes"

"$worker" check "$RIG_DIR/share" "${expected[@]}" || fail "names or records lost"
echo "PASS: $computers computers, $iterations rounds each, nothing lost"
