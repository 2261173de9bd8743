#!/bin/bash
# A network mount may answer from its cache with the size a file had before
# another computer replaced it (sshfs keeps what it learnt of a file for 20
# seconds), and a read of the new file stops at that old size, or reads
# nothing at all when the size known was 0. A list re-read under the lock
# must still be the whole list: computer 1 learns the list's size, computer
# 2 makes it longer, computer 1 adds a name at once, and every name must be
# there. Once with a list that held names, once with an empty one.
#
#   stale_cache.sh WORKER
#
# Exits 77 (skipped) where namespaces or mounts cannot be made.
set -u
worker=$(realpath "$1")
. "$(dirname "$0")/rig.sh"

rig_test

# add I NAME…: computer I adds class names through its own mount.
add() {
  local i=$1
  shift
  rig_run "$i" "$worker" add "$@" >"$RIG_DIR/said"
  wait "$RIG_PID" || fail "computer $i could not add $*: $(cat "$RIG_DIR/said")"
}

listed() {
  tr -d '\r' <"$RIG_DIR/share/CLASSES.txt" | iconv -f WINDOWS-1252 -t UTF-8 | tr '\n' ' '
}

rig_start "$(mktemp -d)" || fail "sshd did not start"
rig_mount 1 || fail "sshfs could not mount for computer 1"
rig_mount 2 || fail "sshfs could not mount for computer 2"

# A list that held a name.
add 1 Zoé
stat "$RIG_DIR/pc1/CLASSES.txt" >/dev/null # computer 1's mount learns the size
add 2 Alice Bruno
add 1 Chloé
[ "$(listed)" = "Alice Bruno Chloé Zoé " ] || fail "CLASSES.txt holds: $(listed)"

# A list emptied on computer 1, whose mount then knows it as empty.
: >"$RIG_DIR/pc1/CLASSES.txt"
stat "$RIG_DIR/pc1/CLASSES.txt" >/dev/null
add 2 Alice Bruno
add 1 Chloé
[ "$(listed)" = "Alice Bruno Chloé " ] || fail "CLASSES.txt, empty before, holds: $(listed)"
echo "PASS: the list re-read under the lock was whole"
