#!/bin/bash
# The share goes away in the middle of a session: the server stops, the
# mount point shows the empty local folder beneath. A result finished then
# is kept on the computer, nothing is written into that empty folder, and
# the result reaches the shared file, once and in its place, when the share
# is back.
#
#   share_goes_away.sh WORKER
#
# Exits 77 (skipped) where namespaces or mounts cannot be made.
set -u
worker=$(realpath "$1")
. "$(dirname "$0")/rig.sh"

rig_test

# One result, run as computer 1 in its mount; prints what the worker says.
finish_exercise() {
  rig_run 1 "$worker" append "$1" >"$RIG_DIR/said"
  wait "$RIG_PID" || fail "the result of score $1 was lost: $(cat "$RIG_DIR/said")"
  cat "$RIG_DIR/said"
}

rig_start "$(mktemp -d)" || fail "sshd did not start"
rig_mount 1 || fail "sshfs could not mount"
said=$(finish_exercise 10)
[ "$said" = "ok replayed=0" ] || fail "first result: $said"

rig_stop_server
for step in $(seq 600); do
  grep -q " $RIG_DIR/pc1 " /proc/self/mountinfo || break
  sleep 0.1
done
rig_unmount 1 # where sshfs hangs on instead of leaving
said=$(finish_exercise 20)
[ "$said" = "kept 1 gone" ] || fail "result while the share is away: $said"
[ -z "$(ls -A "$RIG_DIR/pc1")" ] || fail "written into the empty mount point: $(ls -A "$RIG_DIR/pc1")"

rig_restart_server || fail "sshd did not start again"
rig_mount 1 || fail "sshfs could not mount again"
said=$(finish_exercise 30)
[ "$said" = "ok replayed=1" ] || fail "result once the share is back: $said"

scores=$(awk '{ print $2 }' "$RIG_DIR/share/Paul.txt" | tr '\n' ' ')
[ "$scores" = "10 20 30 " ] || fail "the shared results file holds the scores: $scores"
echo "PASS: the result kept aside reached the share once it was back"
