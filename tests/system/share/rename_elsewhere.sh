#!/bin/bash
# A pupil renamed on one computer while another still works under the old
# name: the results of the old name reach the new one, and the teacher is
# told (a count on the rename's line of RENOMMAGES.log):
# - a result kept aside on computer 1 (computer 2 held the lock) before the
#   rename reaches the new name when computer 1 next saves;
# - an exercise that ends on computer 1 while computer 2 renames (computer 1
#   waits for the lock the rename holds) lands under the new name;
# - once a new pupil is given the old name, results of that name stay under
#   it.
#
#   rename_elsewhere.sh WORKER
#
# Exits 77 (skipped) where namespaces or mounts cannot be made.
set -u
worker=$(realpath "$1")
. "$(dirname "$0")/rig.sh"

rig_test

# scores FILE: the scores of a results file of the share, in order.
scores() {
  [ -e "$RIG_DIR/share/$1" ] || return 0
  tr -d '\r' <"$RIG_DIR/share/$1" | awk '{ print $2 }' | tr '\n' ' '
}

logged() {
  [ -e "$RIG_DIR/share/Essais/$1" ] || { echo 0; return; }
  grep -c '^Exercice' "$RIG_DIR/share/Essais/$1"
}

rig_start "$(mktemp -d)" || fail "sshd did not start"
rig_mount 1 || fail "sshfs could not mount for computer 1"
rig_mount 2 || fail "sshfs could not mount for computer 2"
printf 'CM1\r\n' >"$RIG_DIR/share/CLASSES.txt"
printf 'Paul\r\n' >"$RIG_DIR/share/ELEVESCM1.txt"
rig_expect 1 "the first result" "ok replayed=0" "$worker" append 10

# Computer 2 keeps the lock: computer 1's next result is kept aside there.
rig_run 2 "$worker" hold "$RIG_DIR/holding"
holder_run=$RIG_PID
holder=$(rig_worker_pid) || fail "computer 2 did not start"
rig_wait_for "$RIG_DIR/holding" || fail "computer 2 did not take the lock"
rig_expect 1 "a result while computer 2 keeps the lock" "kept 1 busy" "$worker" append 20 --wait 500
kill -KILL "$holder"
wait "$holder_run" 2>/dev/null
rm -f "$RIG_DIR/share/Clignomot.lock" # its computer is switched off and on

# Computer 2 renames Paul; computer 1's exercise ends meanwhile and waits.
rig_run 2 "$worker" rename --stall "$RIG_DIR/stalled" CM1 Paul Pierre >"$RIG_DIR/said2"
renaming=$RIG_PID
rig_wait_for "$RIG_DIR/stalled" || fail "computer 2 did not start the rename"
rig_run 1 "$worker" append 30 --waiting "$RIG_DIR/waiting" --wait 20000 >"$RIG_DIR/said1"
saving=$RIG_PID
rig_wait_for "$RIG_DIR/waiting" || fail "computer 1 did not wait for the lock"
rm -f "$RIG_DIR/stalled"
wait "$renaming"
wait "$saving"
[ "$(cat "$RIG_DIR/said2")" = "ok" ] || fail "the rename: $(cat "$RIG_DIR/said2")"
[ "$(cat "$RIG_DIR/said1")" = "ok replayed=1" ] || fail "computer 1's save: $(cat "$RIG_DIR/said1")"
[ ! -e "$RIG_DIR/share/Paul.txt" ] || fail "results under the old name: $(scores Paul.txt)"
[ ! -e "$RIG_DIR/share/Essais/Paul.txt" ] || fail "a trial log under the old name"
[ "$(scores Pierre.txt)" = "10 20 30 " ] || fail "Pierre.txt holds: $(scores Pierre.txt)"
[ "$(logged Pierre.txt)" = 3 ] || fail "Pierre's trial log holds $(logged Pierre.txt) exercises"
told=$(tr -d '\r' <"$RIG_DIR/share/RENOMMAGES.log")
[ "$told" = "$(date +%d/%m/%Y)	Paul	Pierre	2" ] || fail "RENOMMAGES.log holds: $told"

# A new pupil is given the old name: their result is their own.
printf 'Paul\r\nPierre\r\n' >"$RIG_DIR/share/ELEVESCM1.txt"
rig_expect 1 "a result of the new Paul" "ok replayed=0" "$worker" append 40
[ "$(scores Paul.txt)" = "40 " ] || fail "the new Paul's results: $(scores Paul.txt)"
[ "$(scores Pierre.txt)" = "10 20 30 " ] || fail "then Pierre.txt holds: $(scores Pierre.txt)"
[ "$(tr -d '\r' <"$RIG_DIR/share/RENOMMAGES.log")" = "$told" ] ||
  fail "then RENOMMAGES.log holds: $(cat "$RIG_DIR/share/RENOMMAGES.log")"
echo "PASS: the results made under the old name elsewhere reached the new name"
