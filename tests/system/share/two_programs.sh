#!/bin/bash
# Two real programs on one shared folder, as two computers of a classroom:
# each is a computer of the rig (its own host name, its own sshfs mount of
# the folder, its own settings) and shows its windows on its own virtual X
# server. On both at the same time, the class dialog is opened through the
# Elèves menu, names are typed and added, and one is chosen with OK, again
# and again, as a teacher would. Every name added on
# either computer must end in CLASSES.txt, once.
#
#   two_programs.sh EXECUTABLE [DIALOGS [NAMES]]
#       DIALOGS class dialogs opened on each computer (4), NAMES names
#       added in each (3).
#
# Exits 77 (skipped) when the rig, Xvfb or xdotool cannot run here.
set -u
program=$(realpath "$1")
dialogs=${2:-4}
names=${3:-3}
. "$(dirname "$(realpath "$0")")/rig.sh"
export LC_ALL=C.UTF-8

# The accented letters of the titles reach xdotool as one to four bytes.
readonly MAIN_TITLE='^CLIGNOMOT     F.{1,4}vrier 2007$'
readonly DIALOG_TITLE='^Entr.{1,4}e et choix de la classe$'
readonly WAIT_STEPS=300 # of 0.1 s: how long a window may take to show or go

why=$(rig_can_run)
[ -z "$why" ] || { echo "SKIP: $why"; exit 77; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (tools/deps.sh test)"; exit 77; }
done

tmp=$(mktemp -d)
xvfb_pids=()
computer_pids=()
displays=()

cleanup() {
  local pid
  # The program runs as the first process of the computer's namespace, a
  # child of the unshare process started for it.
  for pid in "${computer_pids[@]}"; do
    kill -KILL $(cat "/proc/$pid/task/$pid/children" 2>/dev/null) "$pid" 2>/dev/null
  done
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rig_finish
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  local log
  for log in "$tmp"/*.log; do
    [ -f "$log" ] || continue
    echo "--- $(basename "$log")"
    cat "$log"
  done
  exit 1
}

# One X server at a time: Xvfb picks a free display and writes its number
# once it is ready.
start_x() {
  local i=$1 step
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display$i" 2>"$tmp/xvfb$i.log" &
  xvfb_pids+=($!)
  for ((step = 0; step < 600; step++)); do
    grep -q '^[0-9][0-9]*$' "$tmp/display$i" 2>/dev/null && break
    sleep 0.1
  done
  grep -q '^[0-9][0-9]*$' "$tmp/display$i" || fail "Xvfb $i gave no display number"
  displays[$i]=":$(cat "$tmp/display$i")"
  rm -f "$tmp/xvfb$i.log"
}

# find_window TITLE: the visible window of that title on this display, once
# it shows; fails after WAIT_STEPS.
find_window() {
  local step window
  for ((step = 0; step < WAIT_STEPS; step++)); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

# The titles of the windows shown, for a failure: a message box left open
# says what went wrong.
shown_windows() {
  local window
  for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    printf '  «%s»' "$(xdotool getwindowname "$window" 2>/dev/null)"
  done
}

# menu_shown: whether one of the program's menus is open on this display.
menu_shown() {
  local window
  for window in $(xdotool search --onlyvisible --class Clignomot 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU &&
      return 0
  done
  return 1
}

# open_class_dialog MAIN: Alt+E opens the Elèves menu, C its item "Entrée et
# choix de la classe", once the menu shows. Where the menu or the dialog does
# not come, Escape closes whatever opened, and the keys are pressed again,
# which is said on stderr (stdout is the dialog's window).
open_class_dialog() {
  local main=$1 try step window
  for ((try = 0; try < 10; try++)); do
    xdotool windowfocus --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers alt+e
    for ((step = 0; step < 30; step++)); do
      menu_shown && break
      sleep 0.1
    done
    xdotool key c
    for ((step = 0; step < 30; step++)); do
      window=$(xdotool search --onlyvisible --name "$DIALOG_TITLE" 2>/dev/null | head -n 1)
      [ -n "$window" ] && { echo "$window"; return 0; }
      sleep 0.1
    done
    ((try == 9)) ||
      echo "retry $((try + 1)) of 9: no class dialog 3 s after Alt+E, C; Escape, then the keys again; shown:$(shown_windows)" >&2
    xdotool key Escape
  done
  return 1
}

# click WINDOW X Y: a click at a point of a window. X delivers it after
# every key typed before, so a name lands in the box the click gave the
# focus to, however late the window became active.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Where the class dialog's controls stand in it (its layout is fixed).
readonly NAME_BOX='290 105' AJOUTER='480 145' OK='480 185'

# drive I: the teacher at computer I. Each name is typed in the box and
# added with Ajouter; the last one is typed again and chosen with OK.
drive() {
  local i=$1 d n name main dialog step
  export DISPLAY=${displays[$i]}
  main=$(find_window "$MAIN_TITLE") || { echo "computer $i: no main window"; return 1; }
  for ((d = 1; d <= dialogs; d++)); do
    dialog=$(open_class_dialog "$main") ||
      { echo "computer $i: the class dialog did not open:$(shown_windows)"; return 1; }
    for ((n = 1; n <= names; n++)); do
      name="Poste${i}d${d}n${n}"
      click "$dialog" $NAME_BOX
      xdotool type --delay 15 "$name"
      click "$dialog" $AJOUTER
      echo "$name" >>"$tmp/typed"
    done
    click "$dialog" $NAME_BOX
    xdotool type --delay 15 "$name"
    click "$dialog" $OK
    for ((step = 0; step < WAIT_STEPS; step++)); do
      [ -z "$(xdotool search --onlyvisible --name "$DIALOG_TITLE" 2>/dev/null)" ] && break
      sleep 0.1
    done
    [ "$step" -lt "$WAIT_STEPS" ] ||
      { echo "computer $i: the class dialog stayed open after OK:$(shown_windows)"; return 1; }
  done
  # Alt+Q presses Quitter.
  xdotool windowfocus --sync "$main" 2>/dev/null
  xdotool key --clearmodifiers alt+q
}

rig_start "$tmp/rig" || fail "sshd did not start"
for i in 1 2; do
  rig_mount "$i" || fail "sshfs could not mount the share for computer $i"
  start_x "$i"
done
mkdir -m 700 "$tmp/runtime1" "$tmp/runtime2"
for i in 1 2; do
  DISPLAY=${displays[$i]} QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime$i" \
    rig_run "$i" "$program" >"$tmp/program$i.log" 2>&1
  computer_pids[$i]=$RIG_PID
done

# Both teachers at once.
drive 1 >"$tmp/drive1.log" 2>&1 &
driver1=$!
drive 2 >"$tmp/drive2.log" 2>&1 &
driver2=$!
# A key or a click that X delivered before a window was ready can leave the
# driving stuck; that says nothing of the program, so the whole run is made
# once more, from nothing. What the programs wrote is judged only after a run
# driven to its end.
driven=yes
wait "$driver1" || driven=no
wait "$driver2" || driven=no
# A run driven to its end after keys pressed again says so too.
for i in 1 2; do
  [ "$driven" = no ] || [ ! -s "$tmp/drive$i.log" ] || sed "s/^/computer $i: /" "$tmp/drive$i.log"
done
if [ "$driven" = no ]; then
  if [ -z "${TWO_PROGRAMS_AGAIN:-}" ]; then
    echo "retry: the driving got stuck, so the whole run is made once more, from nothing:"
    cat "$tmp/drive1.log" "$tmp/drive2.log"
    cleanup
    trap - EXIT
    TWO_PROGRAMS_AGAIN=1 exec bash "$0" "$program" "$dialogs" "$names"
  fi
  fail "the programs could not be driven"
fi

for i in 1 2; do
  for ((step = 0; step < WAIT_STEPS; step++)); do
    kill -0 "${computer_pids[$i]}" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "${computer_pids[$i]}" 2>/dev/null && fail "program $i did not quit within $((WAIT_STEPS / 10)) s of Alt+Q"
  wait "${computer_pids[$i]}" || fail "program $i ended with status $?"
  unset "computer_pids[$i]"
done

list="$RIG_DIR/share/CLASSES.txt"
[ -f "$list" ] || fail "no CLASSES.txt in the shared folder"
tr -d '\r' <"$list" | sort >"$tmp/listed"
sort "$tmp/typed" >"$tmp/expected"
expected=$((2 * dialogs * names))
[ "$(wc -l <"$tmp/expected")" -eq "$expected" ] || fail "$(wc -l <"$tmp/expected") names typed of $expected"
missing=$(comm -23 "$tmp/expected" "$tmp/listed")
[ -z "$missing" ] || fail "names lost from CLASSES.txt: $(echo $missing)"
extra=$(sort "$tmp/listed" | uniq -d)
[ -z "$extra" ] || fail "names twice in CLASSES.txt: $(echo $extra)"
[ "$(wc -l <"$tmp/listed")" -eq "$expected" ] || fail "CLASSES.txt holds names nobody typed"
echo "two programs: all $expected names in CLASSES.txt${TWO_PROGRAMS_AGAIN:+ (on the second run, after the driving got stuck in the first)}"
