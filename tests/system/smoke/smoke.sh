#!/bin/bash
# Starts the real program under a virtual X server, as a teacher would, and
# checks that its main window shows, that it keeps running and that it quits
# cleanly through its Quitter button.
#
#   smoke.sh program EXECUTABLE
#       in a working folder with a default pupil and the delivered word
#       lists, then again in the same folder once every data file is deleted;
#   smoke.sh file-size-limit EXECUTABLE ASSETS_DIR
#       under a file-size limit that a result's append exceeds: the program
#       keeps running and the result stays aside;
#   smoke.sh launcher BUILD_DIR
#       installs BUILD_DIR into a temporary prefix and starts the installed
#       launcher with HOME in a temporary folder: the data folder must be
#       created, seeded with the ten word lists without overwriting the one
#       already there, and be the program's working folder;
#   smoke.sh libraries EXECUTABLE ASSETS_DIR
#       starts the program with a default pupil and, while its main window
#       shows and has been painted, lists the shared libraries it has mapped:
#       none of those that only sound, printing and the password need may be
#       among them (they are loaded on first use).
#
# Exits 77 (skipped) when Xvfb is not installed.
set -u

# The é of the title reaches xdotool as one to four bytes, depending on the
# locale of the program and of xdotool.
readonly TITLE_PATTERN='^CLIGNOMOT     F.{1,4}vrier 2007$'
readonly WAIT_STEPS=300 # of 0.1 s: how long the program may take to show its window
export LC_ALL=C.UTF-8

tmp=$(mktemp -d)
xvfb_pid=""
program_pid=""
check_while_shown="" # a function run while the main window is shown

cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

start_x() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed (tools/deps.sh test installs xvfb)"
    exit 77
  fi
  command -v xdotool >/dev/null 2>&1 ||
    fail "xdotool is needed to find the window (tools/deps.sh test installs it)"
  # Xvfb picks a free display itself and writes its number once it is ready,
  # so tests running side by side never share a display.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb_pid=$!
  local step
  for ((step = 0; step < 600; step++)); do
    grep -q '^[0-9][0-9]*$' "$tmp/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log"; fail "Xvfb did not start"; }
    sleep 0.1
  done
  grep -q '^[0-9][0-9]*$' "$tmp/display" || fail "Xvfb gave no display number"
  export DISPLAY=":$(cat "$tmp/display")"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$tmp/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

show_log() {
  echo "--- output of the program ---"
  cat "$1"
  echo "---"
}

# start_and_wait NAME FOLDER PATTERN COMMAND...: starts COMMAND in FOLDER
# (its output in $tmp/NAME.log) and waits for a visible window whose title
# matches PATTERN; its id goes to $window. Fails when the program ends first,
# naming SIGXFSZ when that is what ended it.
window=""
start_and_wait() {
  local name=$1 folder=$2 pattern=$3
  shift 3
  local log="$tmp/$name.log" step status
  (cd "$folder" && exec "$@") >"$log" 2>&1 &
  program_pid=$!
  window=""
  for ((step = 0; step < WAIT_STEPS; step++)); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      status=$?
      program_pid=""
      show_log "$log"
      [ "$status" -eq $((128 + 25)) ] && fail "$name: the program was ended by SIGXFSZ"
      fail "$name: the program ended with status $status before showing its window"
    fi
    window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  show_log "$log"
  fail "$name: no window titled \"$pattern\" after $((WAIT_STEPS / 10)) s"
}

# run_once NAME FOLDER COMMAND...: starts COMMAND in FOLDER, waits for the main
# window, checks the program is still alive a moment later, then quits it.
run_once() {
  local name=$1 folder=$2
  shift 2
  local log="$tmp/$name.log" step status
  start_and_wait "$name" "$folder" "$TITLE_PATTERN" "$@"
  echo "$name: main window $window shown"
  if [ -n "$check_while_shown" ]; then
    "$check_while_shown" || fail "$name: $check_while_shown"
  fi

  # Let the title blink a few times: a fault in the first ticks would end it.
  sleep 1.5
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid"
    status=$?
    program_pid=""
    show_log "$log"
    fail "$name: the program ended with status $status after showing its main window"
  fi

  # Alt+Q presses the Quitter button of the main window.
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers alt+q
  for ((step = 0; step < WAIT_STEPS; step++)); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    show_log "$log"
    fail "$name: the program did not quit within $((WAIT_STEPS / 10)) s of Alt+Q"
  fi
  wait "$program_pid"
  status=$?
  program_pid=""
  if [ "$status" -ne 0 ]; then
    show_log "$log"
    fail "$name: the program quit with status $status"
  fi
  if grep -Eq 'AddressSanitizer|LeakSanitizer|runtime error:' "$log"; then
    show_log "$log"
    fail "$name: the sanitizers reported a fault"
  fi
  echo "$name: quit cleanly"
}

# Writes FILE with the given lines, each ended by CR LF, as the program does.
write_crlf() {
  local file=$1
  shift
  : >"$file"
  local line
  for line in "$@"; do printf '%s\r\n' "$line" >>"$file"; done
}

# folder_with_default_pupil FOLDER ASSETS_DIR: a new working folder with the
# delivered word lists and a default pupil.
folder_with_default_pupil() {
  local work=$1 assets=$2
  mkdir "$work"
  cp "$assets"/Fichier*.txt "$work"/ 2>/dev/null
  write_crlf "$work/DEFAUT.txt" "CM1" "Eleve1"
  write_crlf "$work/CLASSES.txt" "CM1"
  write_crlf "$work/ELEVESCM1.txt" "Eleve1"
}

# prepare EXECUTABLE ASSETS_DIR: the virtual X server, and $tmp/work a working
# folder with a default pupil.
prepare() {
  [ -x "$1" ] || fail "no executable at $1"
  start_x
  folder_with_default_pupil "$tmp/work" "$2"
}

smoke_program() {
  local exe=$1 assets=$2
  prepare "$exe" "$assets"
  local work="$tmp/work"
  run_once "with a default pupil" "$work" "$exe"

  find "$work" -mindepth 1 -delete
  [ -z "$(ls -A "$work")" ] || fail "the working folder could not be emptied"
  run_once "without any data file" "$work" "$exe"
}

# Loaded on first use, never by a start that does not use them.
readonly FIRST_USE_LIBRARIES='libQt6Multimedia|libQt6PrintSupport|libcups|libsodium|libhunspell|libQt6Charts|libQt6OpenGL|libQt6TextToSpeech|libspeechd'

# The libraries the program has mapped, once the window has been shown and
# has blinked for a while: anything mapped by the first paint is still mapped.
mapped_libraries() {
  sed -n 's|.* \(/.*\.so[.0-9]*\)$|\1|p' "/proc/$program_pid/maps" | sort -u
}

no_first_use_library() {
  # The title blinks every 500 ms: by now the window has been painted again
  # and again, and nothing has asked for a sound, a printer, a password,
  # the spelling of a word or a chart.
  sleep 1
  local libs
  libs=$(mapped_libraries)
  echo "shared libraries mapped after the first paint ($(echo "$libs" | wc -l)):"
  echo "$libs" | sed 's|^|  |'
  if echo "$libs" | grep -Eq "/($FIRST_USE_LIBRARIES)[^/]*$"; then
    echo "loaded at start, though only a later use needs them:"
    echo "$libs" | grep -E "/($FIRST_USE_LIBRARIES)[^/]*$" | sed 's|^|  |'
    return 1
  fi
}

smoke_libraries() {
  local exe=$1 assets=$2
  prepare "$exe" "$assets"
  local work="$tmp/work"
  check_while_shown=no_first_use_library
  run_once "libraries at start" "$work" "$exe"
}

# The launcher ends by exec, so the process started is the program itself.
working_folder_is_data() {
  [ "$(readlink "/proc/$program_pid/cwd")" = "$HOME/Clignomot" ]
}

smoke_launcher() {
  local build=$1
  command -v cmake >/dev/null 2>&1 || fail "cmake is needed to install the build"
  start_x
  local prefix="$tmp/prefix"
  cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log"; fail "cmake --install failed"; }
  local launcher="$prefix/bin/clignomot-launcher"
  [ -x "$launcher" ] || fail "no launcher installed at $launcher"
  [ -x "$prefix/bin/clignomot" ] || fail "no program installed beside the launcher"
  # The plugins loaded on first use, in the library folder the program looks in.
  local plugin
  for plugin in sound print password speech; do
    [ -n "$(find "$prefix" -path "*/clignomot/libclignomot_$plugin.so")" ] ||
      fail "the $plugin plugin was not installed"
  done

  # The Exec line of the installed desktop entry is the launcher's name.
  local desktop
  desktop=$(ls "$prefix"/share/applications/*.desktop 2>/dev/null | head -n 1)
  [ -n "$desktop" ] || fail "no desktop entry installed"
  grep -qx 'Exec=clignomot-launcher' "$desktop" || fail "the desktop entry does not start the launcher"

  export HOME="$tmp/home"
  unset CLIGNOMOT_DIR
  mkdir "$HOME"
  local data="$HOME/Clignomot"

  # First start: the folder does not exist yet.
  run_once "launcher, first start" "$tmp" env PATH="$prefix/bin:$PATH" clignomot-launcher
  [ -d "$data" ] || fail "the launcher did not create $data"
  local level
  for level in 1 2 3 4 5 6 7 8 9 10; do
    cmp -s "$prefix/share/clignomot/listes/Fichier$level.txt" "$data/Fichier$level.txt" ||
      fail "Fichier$level.txt was not seeded into $data"
  done

  # A list the teacher changed is kept; a list deleted is seeded again; the
  # program works inside the data folder.
  write_crlf "$data/Fichier1.txt" "changé par l'enseignant"
  cp "$data/Fichier1.txt" "$tmp/teacher-list"
  rm "$data/Fichier7.txt"
  check_while_shown=working_folder_is_data
  run_once "launcher, later start" "$tmp" "$launcher"
  check_while_shown=""
  cmp -s "$tmp/teacher-list" "$data/Fichier1.txt" || fail "the launcher overwrote a list the teacher changed"
  cmp -s "$prefix/share/clignomot/listes/Fichier7.txt" "$data/Fichier7.txt" ||
    fail "a missing list was not seeded again"

  # CLIGNOMOT_DIR chooses another folder, created with its parents.
  local other="$tmp/elsewhere/Clignomot CM2"
  run_once "launcher, CLIGNOMOT_DIR" "$tmp" env CLIGNOMOT_DIR="$other" "$launcher"
  [ -f "$other/Fichier10.txt" ] || fail "CLIGNOMOT_DIR was not used as the data folder"
}

# A field of this computer's own files: percent-encoded UTF-8.
percent() {
  python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$1"
}

# Under a file-size limit, with SIGXFSZ as a login leaves it, the start
# appends a result kept aside on this computer to a results file the limit
# lets grow no more: the program keeps running and tells the teacher, the
# file stays as it was and the result stays aside.
smoke_file_size_limit() {
  local exe=$1 assets=$2
  prepare "$exe" "$assets"
  local work
  work=$(realpath "$tmp/work")
  local records=() n
  for ((n = 0; n < 40; n++)); do
    records+=("   4         85         07/03/2007               rapide")
  done
  write_crlf "$work/Eleve1.txt" "${records[@]}"
  cp "$work/Eleve1.txt" "$tmp/results-before"
  export XDG_DATA_HOME="$tmp/data"
  local queue="$XDG_DATA_HOME/Clignomot/resultats-en-attente.txt"
  mkdir -p "$(dirname "$queue")"
  local kept
  kept=$(percent "   5         90         14/12/2026               rapide")
  write_crlf "$queue" "$(percent "$work") -1 Eleve1.txt $kept"

  local limit
  limit=$(stat -c %s "$work/Eleve1.txt")
  # The notice that the result still waits comes once the append has failed.
  start_and_wait "file-size limit" "$work" '^Clignomot$' \
    env --default-signal=XFSZ prlimit --fsize="$limit" -- "$exe"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended after its notice"
  cmp -s "$tmp/results-before" "$work/Eleve1.txt" || fail "the results file was changed"
  grep -q " Eleve1.txt $kept" "$queue" || fail "the result kept aside was not kept"
  echo "file-size limit: the result stays aside, the program runs"
  kill -TERM "$program_pid"
  wait "$program_pid"
  program_pid=""
}

case "${1:-}" in
program) smoke_program "$2" "$3" ;;
file-size-limit) smoke_file_size_limit "$2" "$3" ;;
launcher) smoke_launcher "$2" ;;
libraries) smoke_libraries "$2" "$3" ;;
*)
  echo "usage: $0 program|libraries|file-size-limit EXECUTABLE ASSETS_DIR | launcher BUILD_DIR" >&2
  exit 2
  ;;
esac
