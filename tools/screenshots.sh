#!/bin/bash
# Takes the pictures of the teacher's guide (docs/) from the real program under a virtual X
# server: docs/fenetre-principale.png (the main window with a default pupil)
# docs/exercice.png (level 1 showing its candidates), docs/progres-eleve.png
# (a pupil's progress chart), docs/progres-seuil.png (the same for level 4,
# with the thresholds found "à ma vitesse"), docs/tableau-classe.png (the
# class table), docs/mots-a-retravailler.png (the teacher's "Mots à
# retravailler"), docs/gerer-listes.png (the teacher's "Gérer les listes"
# with names pasted), docs/editeur-indices.png (the level-4 word editor
# showing its hints), docs/aides-syllabes.png and docs/aides-cursive.png (a
# pupil's reading aids on level 2), docs/revision.png (a pupil's review
# offered on level 4), docs/tableau.png (an exercise at the board) and
# docs/lecon-tableau.png (a lesson at the board).
#
#   tools/screenshots.sh            uses build/src/clignomot, built if missing
#   CLIGNOMOT_EXE=path tools/screenshots.sh
#
# Needs Xvfb, xdotool and ImageMagick's import (tools/deps.sh test).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${CLIGNOMOT_EXE:-$root/build/src/clignomot}
out="$root/docs"
export LC_ALL=C.UTF-8

for tool in Xvfb xdotool import iconv; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: run tools/deps.sh test" >&2; exit 1; }
done
[ -x "$exe" ] || "$root/tools/build.sh"

tmp=$(mktemp -d)
xvfb_pids=()
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# start_x WIDTHxHEIGHT: a virtual X server of that size becomes DISPLAY.
start_x() {
  local fd_file="$tmp/display-$1" step
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fd_file" 2>/dev/null &
  xvfb_pids+=($!)
  for ((step = 0; step < 100; step++)); do
    grep -q '^[0-9][0-9]*$' "$fd_file" 2>/dev/null && break
    sleep 0.1
  done
  export DISPLAY=":$(cat "$fd_file")"
}

# wait_window PATTERN: prints the id of the visible window whose title
# matches, waiting 30 s at most.
wait_window() {
  local step id
  for ((step = 0; step < 300; step++)); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$program_pid" 2>/dev/null || { echo "the program ended" >&2; return 1; }
    sleep 0.1
  done
  echo "no window matching $1" >&2
  return 1
}

# wait_gone PATTERN: waits until no visible window's title matches, 30 s at
# most (the password is checked by a slow hash before its dialog closes).
wait_gone() {
  local step
  for ((step = 0; step < 300; step++)); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "the window $1 stayed" >&2
  return 1
}

# start_program [LOG]: the program in the data folder; main becomes its
# main window once shown.
start_program() {
  (cd "$data" && exec "$exe") >"$tmp/${1:-program}.log" 2>&1 &
  program_pid=$!
  main=$(wait_window '^CLIGNOMOT     F.{1,4}vrier 2007$')
}

# stop_program: the program ends.
stop_program() {
  kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# eleves_item KEY: the item of the main window's Elèves menu whose
# underlined letter is KEY.
eleves_item() {
  xdotool windowfocus --sync "$main"
  sleep 0.5
  xdotool key --window "$main" alt+e
  sleep 1
  xdotool key --window "$main" "$1"
}

# A classroom computer with a default pupil and the delivered word lists.
data="$tmp/Clignomot"
mkdir "$data"
cp "$root"/assets/Fichier*.txt "$data"/
printf 'CE2 B\r\nLéa Martin\r\n' | iconv -f UTF-8 -t WINDOWS-1252 >"$data/DEFAUT.txt"
# Level 4 as a teacher might have typed it: a six-letter word among the
# five-letter ones, and a misspelt word.
sed -i -e '1s/^balle/ballon/' -e '7s/^chien/chein/' "$data/Fichier4.txt"

# A class whose pupils have played for a term: the progress chart and the
# class table show them.
pupils="Léa Martin
Tom Bernard
Zoé Petit
Hugo Robert
Inès Durand
Lucas Moreau
Chloé Simon
Nathan Laurent"
printf '%s\n' "$pupils" | sed 's/$/\r/' | iconv -f UTF-8 -t WINDOWS-1252 >"$data/ELEVESCE2 B.txt"
printf 'CE2 A\r\nCE2 B\r\n' >"$data/CLASSES.txt"
p=0
while IFS= read -r pupil; do
  awk -v p="$p" 'BEGIN {
    srand(7 + p); day = 0; levels = (p == 0) ? 6 : 2 + p % 6
    for (i = 0; i < 60; i++) {
      day += 1 + int(rand() * 3)
      t = mktime("2026 09 07 12 00 00") + day * 86400
      level = 1 + int(rand() * levels); fast = (rand() < 0.3)
      score = 35 + i + p * 3 - level * 4 - fast * 10 + int(rand() * 20) - 10
      if (score < 0) score = 0; if (score > 100) score = 100
      printf "   %d        %s%d         %s%s\r\n", level, (score < 100 ? " " : ""), score,
        strftime("%d/%m/%Y", t), fast ? "               très rapide" : "               rapide"
    } }' | iconv -f UTF-8 -t WINDOWS-1252 >"$data/$pupil.txt"
  p=$((p + 1))
done <<<"$pupils"

# Léa has also played level 4 "à ma vitesse" since October: her threshold
# comes down from 900 ms to about 400 ms.
awk 'BEGIN {
  split("900 820 760 700 700 640 580 560 520 480 460 420", ms, " ")
  for (i = 1; i <= 12; i++) {
    t = mktime("2026 10 01 12 00 00") + (i - 1) * 8 * 86400
    printf "   4         %d         %s               \340 ma vitesse %d ms\r\n", 55 + i * 3,
      strftime("%d/%m/%Y", t), ms[i]
  } }' >>"$data/Léa Martin.txt"

# Léa's trial log: six exercises of level 4 where a few words are taken for
# others of the same length ("Mots à retravailler").
mkdir "$data/Essais"
awk 'BEGIN {
  n = split("sapin carte lundi ongle poire douze singe balle genou fleur robot tigre " \
            "melon livre glace ruche orage tasse chien frère", words, " ")
  mistaken["sapin"] = "lapin"; mistaken["carte"] = "tarte"; mistaken["lundi"] = "mardi"
  mistaken["ongle"] = "règle"; mistaken["poire"] = "boîte"; mistaken["douze"] = "rouge"
  mistaken["singe"] = "dinde"
  for (e = 0; e < 6; e++) {
    out = ""; score = 0
    for (t = 1; t <= 20; t++) {
      w = words[1 + (t * 7 + e * 3) % n]
      wrong = ""
      if ((w in mistaken) && (t + e) % 3 != 0) wrong = mistaken[w] "\t"
      if (w == "sapin" && e % 2 == 0) wrong = wrong "rapin\t"
      ticks = 2 + (t + e) % 3 + (wrong != "")
      points = wrong == "" ? 7 - ticks : 0
      if (points < 0) points = 0
      if (length(wrong) > 0 && split(wrong, parts, "\t") > 2) { ticks = ""; points = 0 }
      score += points
      out = out t "\t" w "\t" w "\t" wrong ticks "\t" points "\r\n"
    }
    printf "Exercice\t4\t%s\trapide\t%d\r\n%s",
      strftime("%d/%m/%Y %H:%M:%S", mktime("2026 11 02 10 15 00") + e * 3 * 86400), score, out
  } }' | iconv -f UTF-8 -t WINDOWS-1252 >"$data/Essais/Léa Martin.txt"

start_x 1024x768
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_program
sleep 1 # the title blinks every 500 ms: catch it red
mkdir -p "$out"
import -window "$main" "$out/fenetre-principale.png"

# Level 1: its button is the first of the column. The menu bar takes the top
# of the window; the button sits 110 pixels below the top of the yellow area.
menu_bar=$(import -window "$main" -crop 1x200+5+0 -depth 8 txt:- |
  awk -F'[ :,]+' '/#FFFF00/ { print $2; exit }')
xdotool mousemove --window "$main" 33 $((menu_bar + 129)) click 1
screen=$(wait_window '^Trouver un mot parmi 8 mots de longueur diff.{1,4}rente')
sleep 0.5
xdotool mousemove --window "$screen" 396 302 click 1 # Critère(0): "rapide"
sleep 0.3
xdotool mousemove --window "$screen" 396 466 click 1 # Commencer
# The word flashes for one 1000 ms tick, then the eight candidates show.
sleep 2.3
import -window "$screen" "$out/exercice.png"

# The exercise would go on, and its end screens take the focus from the
# windows below: the program starts again for them.
stop_program
start_program
sleep 1

# The chosen pupil's progress: Elèves, "Progrès de l'élève choisi".
xdotool windowfocus --sync "$main"
xdotool key --window "$main" alt+e
sleep 0.3
xdotool key --window "$main" o
progress=$(wait_window '^Progr.{1,4}s de L.{1,4}a Martin')
sleep 1
import -window "$progress" "$out/progres-eleve.png"
# Level 4 alone, its thresholds "à ma vitesse" on the axis at the right:
# Niveau (Alt+N), then the fourth level down the list.
xdotool key --window "$progress" alt+n
sleep 0.3
xdotool key --window "$progress" Down Down Down Down
sleep 1
import -window "$progress" "$out/progres-seuil.png"
xdotool key --window "$progress" alt+f 2>/dev/null || true # closes it: the key-up finds no window

# The class table, after the teacher's password.
sleep 1
xdotool windowfocus --sync "$main"
sleep 0.5
xdotool key --window "$main" alt+m
sleep 1
xdotool key --window "$main" Return
wait_window '^Mot de passe' >/dev/null
sleep 0.5 # the dialog's native window is made again when it takes its fixed border
wait_window '^Mot de passe' >/dev/null
xdotool type KX74MQTD
sleep 0.5
# OK clicked rather than Return: a key goes to the X focus, which the native
# window made again may not have yet.
password=$(wait_window '^Mot de passe')
xdotool mousemove --window "$password" 300 28 click 1
wait_gone '^Mot de passe'
sleep 1
eleves_item a
table=$(wait_window '^Tableau de la classe CE2 B')
sleep 1
import -window "$table" "$out/tableau-classe.png"

# Léa's words to work on: Elèves, Mots à retravailler (Alt+M in the menu).
eleves_item m
words=$(wait_window '^Mots .{1,4} retravailler$')
sleep 1
import -window "$words" "$out/mots-a-retravailler.png"

# The lists: Elèves, Gérer les listes… (Alt+G in the menu), a class's names
# typed in its box.
eleves_item g
lists=$(wait_window '^G.{1,4}rer les listes$')
sleep 1
xdotool windowfocus --sync "$lists"
xdotool mousemove --window "$lists" 300 530 click 1 # the box for the names
sleep 1
for name in 'Lucie Roux' 'Jules Bonnet' 'Enzo Girod'; do
  # Slowly: a key typed too fast after another can be lost.
  xdotool type --delay 150 "$name"
  sleep 0.3
  xdotool key Return
  sleep 0.3
done
sleep 0.5
import -window "$lists" "$out/gerer-listes.png"

echo "written: $out/fenetre-principale.png $out/exercice.png $out/progres-eleve.png" \
  "$out/progres-seuil.png $out/tableau-classe.png $out/mots-a-retravailler.png" \
  "$out/gerer-listes.png"
stop_program

# The level-4 editor, opened as the teacher does: the password (MDP, Saisie
# du mot de passe), then Fichier, Changer des mots ou phrases du niveau, 4.
# Positions are in the main window, whose menu bar is at its top.
start_program
xdotool mousemove --window "$main" 210 10 click 1
sleep 0.5
xdotool mousemove --window "$main" 259 33 click 1
wait_window '^Mot de passe$' >/dev/null
xdotool type KX74MQTD
xdotool key Return
sleep 0.5
xdotool mousemove --window "$main" 33 10 click 1
sleep 0.5
xdotool mousemove --window "$main" 149 55
sleep 0.3
xdotool mousemove --window "$main" 343 55
xdotool mousemove --window "$main" 343 121 click 1
editor=$(wait_window '^Changer certains mots du niveau 4')
sleep 0.5
# Rest the mouse on "ballon" until its tooltip shows.
xdotool mousemove --window "$editor" 105 174
sleep 0.2
xdotool mousemove --window "$editor" 107 175
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$editor")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/editeur-indices.png"

stop_program

# Léa's reading aids on level 2: coloured syllables, then the school cursive
# too (docs/aides-syllabes.png, docs/aides-cursive.png).
aids_picture() {
  printf '[\xe9l\xe8ve L\xe9a Martin]\r\nsyllabes=oui\r\npolice=%s\r\n' "$1" >"$data/AIDES.ini"
  start_program
  sleep 1
  xdotool mousemove --window "$main" 33 $((menu_bar + 173)) click 1 # level 2
  screen=$(wait_window '^Trouver un mot parmi 8 mots de forme diff.{1,4}rente$')
  sleep 0.5
  xdotool mousemove --window "$screen" 396 302 click 1 # rapide
  sleep 0.3
  xdotool mousemove --window "$screen" 396 498 click 1 # Commencer, below the aids
  sleep 2.3
  import -window "$screen" "$out/$2"
  stop_program
}
aids_picture habituelle aides-syllabes.png
aids_picture cursive aides-cursive.png
rm "$data/AIDES.ini"
echo "written: $out/aides-syllabes.png $out/aides-cursive.png"

# Léa's review on level 4: the words she missed in November are due, and
# the review is offered beside the speeds (docs/revision.png).
start_program
sleep 1
xdotool mousemove --window "$main" 33 $((menu_bar + 261)) click 1 # level 4
screen=$(wait_window '^Trouver un mot parmi 12 mots de m.{1,4}me longueur')
sleep 0.5
xdotool mousemove --window "$screen" 648 354 click 1 # the review
sleep 0.5
xdotool mousemove --window "$screen" 700 250
sleep 0.3
import -window "$screen" "$out/revision.png"
stop_program
echo "written: $out/revision.png"

# At the board: the same exercise with "Plein écran" checked on a 1920 x 1080
# screen, the computer's own setting kept under XDG_CONFIG_HOME.
start_x 1920x1080
export XDG_CONFIG_HOME="$tmp/config"
mkdir -p "$XDG_CONFIG_HOME/Clignomot"
printf '[ecran]\nPleinEcran=true\n' >"$XDG_CONFIG_HOME/Clignomot/Clignomot.conf"
start_program board
sleep 1
bar=$(import -window "$main" -crop 1x200+2+0 -depth 8 txt:- |
  awk -F'[ :,]+' '/#FFFF00/ { print $2; exit }')
# Where a design point of the main window's yellow area lands once scaled
# (the menu bar grows with it: $menu_bar is its height at the design size).
read -r f ox oy < <(awk -v b="$bar" -v d="$menu_bar" 'BEGIN { f = 1920 / 820; g = (1080 - b) / (600 - d);
  if (g < f) f = g; printf "%f %f %f\n", f, (1920 - 820 * f) / 2, b + int((1080 - b - (600 - d) * f) / 2) }')
xdotool mousemove --window "$main" "$(awk -v f="$f" -v o="$ox" 'BEGIN { print int(o + 33 * f) }')" \
  "$(awk -v f="$f" -v o="$oy" 'BEGIN { print int(o + 129 * f) }')" click 1
screen=$(wait_window '^Trouver un mot parmi 8 mots de longueur diff.{1,4}rente')
sleep 0.5
f=$(awk 'BEGIN { f = 1920 / 792; g = 1080 / 577; print (g < f ? g : f) }')
ox=$(awk -v f="$f" 'BEGIN { print (1920 - 792 * f) / 2 }')
at() { awk -v f="$f" -v o="$ox" -v x="$1" -v y="$2" 'BEGIN { print int(o + x * f), int(y * f) }'; }
xdotool mousemove --window "$screen" $(at 396 302) click 1
sleep 0.3
xdotool mousemove --window "$screen" $(at 396 466) click 1
sleep 2.3
import -window root "$out/tableau.png"

# A lesson at the board (docs/lecon-tableau.png): the teacher's password,
# Options, "Leçon au tableau…" without a time limit, the first word shown.
stop_program
start_program board
sleep 1
xdotool windowfocus --sync "$main"
xdotool key --window "$main" alt+m
sleep 0.5
xdotool key Return
wait_window '^Mot de passe$' >/dev/null
xdotool type KX74MQTD
xdotool key Return
wait_gone '^Mot de passe$'
xdotool windowfocus --sync "$main"
xdotool key --window "$main" alt+o
sleep 0.5
xdotool key t
wait_window '^Le.{1,4}on au tableau$' >/dev/null
sleep 0.3
xdotool key alt+s Return
wait_window '^Le.{1,4}on au tableau : niveau 1$' >/dev/null
sleep 0.5
xdotool key space
sleep 1.8
import -window root "$out/lecon-tableau.png"

echo "written: $out/fenetre-principale.png $out/exercice.png $out/editeur-indices.png $out/tableau.png $out/lecon-tableau.png"
