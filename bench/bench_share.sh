#!/bin/bash
# A computer room on one shared folder, measured: 2, 5 and 20 simulated
# computers (each in its own namespaces, on its own sshfs mount of one
# folder served by a local sshd) add classes and pupils and append results
# for a minute, with the program's own lock times. Prints, per room size,
# the changes made per second, the longest wait for the lock, how often a
# user would have seen "Un autre ordinateur enregistre en ce moment…", and
# what was lost (must be nothing). Needs root.
#
#   bench_share.sh WORKER [--seconds S] [COMPUTERS…]
set -u
worker=$(realpath "$1")
shift
seconds=60
if [ "${1:-}" = --seconds ]; then
  seconds=$2
  shift 2
fi
rooms=("$@")
[ ${#rooms[@]} -gt 0 ] || rooms=(2 5 20)
. "$(dirname "$(realpath "$0")")/../tests/system/share/rig.sh"

why=$(rig_can_run)
[ -z "$why" ] || { echo "cannot run: $why"; exit 1; }
trap rig_finish EXIT

printf '%-10s %10s %12s %18s %10s %6s\n' computers seconds "changes/s" "longest wait (ms)" messages lost
for computers in "${rooms[@]}"; do
  rig_start "$(mktemp -d)" || { echo "sshd did not start"; exit 1; }
  for i in $(seq 1 "$computers"); do
    rig_mount "$i" || { echo "sshfs could not mount"; exit 1; }
  done
  pids=()
  for i in $(seq 1 "$computers"); do
    rig_run "$i" "$worker" work --seconds "$seconds" >"$RIG_DIR/out$i"
    pids+=("$RIG_PID")
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  cat "$RIG_DIR"/out* >"$RIG_DIR/all"
  ops=0 longest=0 busy=0 expected=() took=0
  while read -r host fields; do
    for field in $fields; do
      value=${field#*=}
      case $field in
        iterations=*) expected+=("$host=$value") ;;
        ops=*) ops=$((ops + value)) ;;
        busy=*) busy=$((busy + value)) ;;
        longest_wait_ms=*) [ "$value" -gt "$longest" ] && longest=$value ;;
        seconds=*) took=$value ;;
      esac
    done
  done < <(grep ' iterations=' "$RIG_DIR/all")
  lost="?"
  if [ ${#expected[@]} = "$computers" ]; then
    "$worker" check "$RIG_DIR/share" "${expected[@]}" >"$RIG_DIR/check" && lost=0 || lost=$(head -3 "$RIG_DIR/check" | tr '\n' ' ')
  else
    lost="a computer failed: $(grep -v ' iterations=' "$RIG_DIR/all" | head -1)"
  fi
  printf '%-10s %10s %12s %18s %10s %6s\n' "$computers" "$took" \
    "$(awk -v o="$ops" -v s="$took" 'BEGIN { printf "%.1f", o / s }')" "$longest" "$busy" "$lost"
  rig_finish
  RIG_DIR=""
done
