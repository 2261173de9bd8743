#!/bin/bash
# A pupil rename and a class rename killed at random moments on a shared
# folder, then a start on either computer: every file names the new pupil
# or class, or every file the old one, and the start says which (the change
# finished or undone). Then the renaming computer stalls past the stale time
# mid-change: the other takes the lock and finishes the change, and the
# stalled one, woken, changes nothing more.
#
#   rename_kills.sh WORKER [KILLS] [STALLS]
#
# Exits 77 (skipped) where namespaces or mounts cannot be made.
set -u
worker=$(realpath "$1")
kills=${2:-24}
stalls=${3:-4}
readonly STALE_MS=1500
. "$(dirname "$0")/rig.sh"

rig_test

rig_start "$(mktemp -d)" || fail "sshd did not start: $(cat "$RIG_DIR/sshd.log" 2>/dev/null)"
share=$RIG_DIR/share
rig_mount 1 || fail "sshfs could not mount for computer 1"
rig_mount 2 || fail "sshfs could not mount for computer 2"

# Windows-1252 lines, each with CR LF.
lines() {
  local line
  for line in "$@"; do printf '%s\r\n' "$line"; done | iconv -f UTF-8 -t WINDOWS-1252
}

lines CM1 >"$share/CLASSES.txt"
lines "Léa" Paul >"$share/ELEVESCM1.txt"
lines "   1         50         07/03/2007               rapide" >"$share/Paul.txt"
mkdir -p "$share/Essais/Images"
lines "Exercice	1	07/03/2007 10:05:00	rapide	50" >"$share/Essais/Paul.txt"
lines "07/03/2007 10:05:00	1	36	36" >"$share/Essais/Images/Paul.txt"
lines "classe	CM1	1500	1200" "élève	Paul	900	700" >"$share/DUREES.txt"
lines "[classe CM1]" "espacement=large" "[élève Paul]" "police=cursive" >"$share/AIDES.ini"
lines CM1 Paul >"$share/DEFAUT-poste1.txt"
lines CM1 Paul >"$share/DEFAUT-poste2.txt"

# The name each place gives, or "?" where a place gives none or both.
one_of() {
  if [ "$1" -gt 0 ] && [ "$2" = 0 ]; then echo "$3"
  elif [ "$1" = 0 ] && [ "$2" -gt 0 ]; then echo "$4"
  else echo "?"; fi
}
has() { [ -e "$share/$1" ] && echo 1 || echo 0; }
count() { tr -d '\r' <"$share/$2" 2>/dev/null | iconv -f WINDOWS-1252 -t UTF-8 | grep -cx -- "$1"; }

# "PUPIL CLASS", each "mixed" when the files do not agree.
state() {
  local pupils=() classes=() f
  pupils+=("$(one_of "$(has Paul.txt)" "$(has Pierre.txt)" Paul Pierre)")
  pupils+=("$(one_of "$(has Essais/Paul.txt)" "$(has Essais/Pierre.txt)" Paul Pierre)")
  pupils+=("$(one_of "$(has Essais/Images/Paul.txt)" "$(has Essais/Images/Pierre.txt)" Paul Pierre)")
  classes+=("$(one_of "$(count CM1 CLASSES.txt)" "$(count CM2 CLASSES.txt)" CM1 CM2)")
  classes+=("$(one_of "$(has ELEVESCM1.txt)" "$(has ELEVESCM2.txt)" CM1 CM2)")
  local list=ELEVESCM1.txt
  [ -e "$share/ELEVESCM2.txt" ] && list=ELEVESCM2.txt
  pupils+=("$(one_of "$(count Paul "$list")" "$(count Pierre "$list")" Paul Pierre)")
  pupils+=("$(one_of "$(count 'élève	Paul	900	700' DUREES.txt)" "$(count 'élève	Pierre	900	700' DUREES.txt)" Paul Pierre)")
  classes+=("$(one_of "$(count 'classe	CM1	1500	1200' DUREES.txt)" "$(count 'classe	CM2	1500	1200' DUREES.txt)" CM1 CM2)")
  pupils+=("$(one_of "$(count '\[élève Paul\]' AIDES.ini)" "$(count '\[élève Pierre\]' AIDES.ini)" Paul Pierre)")
  classes+=("$(one_of "$(count '\[classe CM1\]' AIDES.ini)" "$(count '\[classe CM2\]' AIDES.ini)" CM1 CM2)")
  for f in DEFAUT-poste1.txt DEFAUT-poste2.txt; do
    classes+=("$(one_of "$(count CM1 "$f")" "$(count CM2 "$f")" CM1 CM2)")
    pupils+=("$(one_of "$(count Paul "$f")" "$(count Pierre "$f")" Paul Pierre)")
  done
  local p=${pupils[0]} c=${classes[0]}
  for f in "${pupils[@]}"; do [ "$f" = "$p" ] || p=mixed; done
  for f in "${classes[@]}"; do [ "$f" = "$c" ] || c=mixed; done
  [ "$p" = "?" ] && p=mixed
  [ "$c" = "?" ] && c=mixed
  echo "$p $c"
}

other() {
  case $1 in Paul) echo Pierre ;; Pierre) echo Paul ;; CM1) echo CM2 ;; CM2) echo CM1 ;; esac
}

# rename ROUND: the change of that round, its arguments from the state now.
change_of() {
  local now
  now=$(state)
  if [ $(($1 % 2)) = 1 ]; then
    echo "rename-pupil ${now#* } ${now% *} $(other "${now% *}")"
  else
    echo "rename-class ${now#* } $(other "${now#* }")"
  fi
}

# The start on computer C after a cut; checks the files and what was told.
# BEFORE and AFTER: the state before the change and the state it aims at.
start_and_check() {
  local c=$1 before=$2 after=$3 what=$4
  local journal=0
  [ -e "$share/CHANGEMENT.jnl" ] && journal=1
  rig_run "$c" "$worker" start --stale "$STALE_MS" --wait 10000 >"$RIG_DIR/start.out"
  wait "$RIG_PID" || fail "$what: the start on computer $c failed"
  local kind now
  kind=$(head -n 1 "$RIG_DIR/start.out")
  now=$(state)
  case $now in *mixed*) fail "$what: after the start on computer $c the files are mixed ($now): $(cat "$RIG_DIR/start.out")" ;; esac
  [ "$now" = "$before" ] || [ "$now" = "$after" ] || fail "$what: files name $now, neither $before nor $after"
  [ -e "$share/CHANGEMENT.jnl" ] && fail "$what: the journal is still there after the start"
  ls "$share" | grep -q '^CHANGEMENT-' && fail "$what: staged files left: $(ls "$share")"
  if [ "$journal" = 1 ]; then
    case $kind in
      "start finished") [ "$now" = "$after" ] || fail "$what: told finished, files name $now" ;;
      "start undone") [ "$now" = "$before" ] || fail "$what: told undone, files name $now" ;;
      *) fail "$what: a journal was left, the start said '$kind'" ;;
    esac
    grep -q "renommer" "$RIG_DIR/start.out" || fail "$what: the message does not say what was interrupted"
  else
    [ "$kind" = "start none" ] || fail "$what: no journal, yet the start said '$kind'"
  fi
  told=${kind#start }
}

[ "$(state)" = "Paul CM1" ] || fail "set-up: $(state)"

# How long a whole rename takes here, process start included: the kills
# fall anywhere within it.
t0=$(date +%s%N)
rig_run 1 "$worker" rename-pupil CM1 Paul Pierre >"$RIG_DIR/rename.out"
wait "$RIG_PID"
t1=$(date +%s%N)
[ "$(cat "$RIG_DIR/rename.out")" = ok ] || fail "a whole rename: $(cat "$RIG_DIR/rename.out")"
[ "$(state)" = "Pierre CM1" ] || fail "a whole rename left $(state)"
span_ms=$(((t1 - t0) / 1000000))
echo "a whole pupil rename takes $span_ms ms here"

cut=0 completed=0 finished=0 undone=0
for round in $(seq "$kills"); do
  before=$(state)
  change=$(change_of "$round")
  set -- $change
  op=$1 to=${*: -1}
  if [ "$op" = rename-pupil ]; then after="$to ${before#* }"; else after="${before% *} $to"; fi
  rig_run 1 "$worker" $change >"$RIG_DIR/rename.out"
  run=$RIG_PID
  delay=$((RANDOM % (span_ms + 1)))
  sleep "$(printf '0.%03d' "$delay")"
  child=$(cat "/proc/$run/task/$run/children" 2>/dev/null)
  [ -n "$child" ] && kill -KILL ${child%% *} 2>/dev/null
  wait "$run" 2>/dev/null
  if [ "$(cat "$RIG_DIR/rename.out")" = ok ]; then completed=$((completed + 1)); else cut=$((cut + 1)); fi
  start_and_check $((1 + RANDOM % 2)) "$before" "$after" "round $round ($change, killed after $delay ms)"
  case $told in finished) finished=$((finished + 1)) ;; undone) undone=$((undone + 1)) ;; esac
done
echo "kills: $kills ($cut cut short, $completed had finished), finished at the next start: $finished, undone: $undone"
[ $((finished + undone)) -gt 0 ] || fail "no kill fell inside a change"

# Stalls: computer 1 is stopped while its journal is there; computer 2
# takes the stale lock over and finishes the change; computer 1, woken,
# changes nothing more and says the change will be finished.
caught=0
for round in $(seq $((stalls * 5))); do
  [ "$caught" -ge "$stalls" ] && break
  before=$(state)
  change=$(change_of "$round")
  set -- $change
  op=$1 to=${*: -1}
  if [ "$op" = rename-pupil ]; then after="$to ${before#* }"; else after="${before% *} $to"; fi
  rig_run 1 "$worker" $change --stale "$STALE_MS" >"$RIG_DIR/rename.out"
  run=$RIG_PID
  child=""
  stopped=0
  for step in $(seq 2000); do
    [ -n "$child" ] || child=$(cat "/proc/$run/task/$run/children" 2>/dev/null)
    if [ -n "$child" ] && [ -e "$share/CHANGEMENT.jnl" ]; then
      kill -STOP ${child%% *} 2>/dev/null && stopped=1
      break
    fi
    kill -0 "$run" 2>/dev/null || break
    sleep 0.002
  done
  if [ "$stopped" = 0 ] || [ ! -e "$share/CHANGEMENT.jnl" ]; then
    # The change ended before it could be stopped: wake it, let it end.
    [ "$stopped" = 1 ] && kill -CONT ${child%% *}
    wait "$run"
    [ "$(state)" = "$after" ] || fail "stall round $round: a whole change left $(state): $(cat "$RIG_DIR/rename.out")"
    continue
  fi
  caught=$((caught + 1))
  start_and_check 2 "$before" "$after" "stall round $round ($change)"
  settled=$(state)
  kill -CONT ${child%% *}
  wait "$run"
  said=$(cat "$RIG_DIR/rename.out")
  [ "$(state)" = "$settled" ] || fail "stall round $round: the woken computer changed the files to $(state)"
  case $said in
    *"a pris la main"*"sera terminé ou annulé"*) ;;
    ok) ;; # it had done its last step when stopped
    *) fail "stall round $round: the woken computer said: $said" ;;
  esac
  case $said in *"Rien n'a été changé"*) fail "stall round $round: told nothing changed: $said" ;; esac
  [ -e "$share/CHANGEMENT.jnl" ] && fail "stall round $round: a journal was left"
  echo "stall $caught: $told on computer 2; the woken computer said: ${said:0:60}…"
done
[ "$caught" -ge "$stalls" ] || fail "only $caught of $stalls stalls fell inside a change"
[ -e "$share/Clignomot.lock" ] && fail "a lock was left behind"
echo "PASS: $kills kills ($finished finished, $undone undone at the next start), $caught stalls finished by the other computer; never a mixed state"
