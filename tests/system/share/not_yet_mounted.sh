#!/bin/bash
# A first start before the share is mounted: a computer that never ran
# Clignomot, whose share is not mounted yet (a slow network at log-in), so
# that the mount point shows the empty folder beneath. The computer knows
# that the folder lies on a share in one of two ways: the IT helper declared
# it (Clignomot/Clignomot.conf in the system's configuration folder,
# computer 1), or /etc/fstab names its mount point (computer 2). Either way
# the launcher and a program left open write nothing into the empty mount
# point and remember nothing of it, the program keeps a finished result on
# the computer, and once sshfs mounts the share the program writes there,
# the kept result first, with no question of a moved folder; the launcher
# then seeds the share with the word lists.
# Computer 3 met its folder before the share was declared, as the older
# program did, and remembered the local disk: once the IT helper declares
# the share, that memory does not stop the writes.
#
#   not_yet_mounted.sh WORKER LAUNCHER ASSETS
#       LAUNCHER is the launcher configured for installation, ASSETS the
#       folder of the delivered word lists.
#
# Runs in a mount namespace of its own, where the test's fstab stands in
# for /etc/fstab. Exits 77 (skipped) where namespaces or mounts cannot be
# made.
set -u
worker=$(realpath "$1")
launcher=$(realpath "$2")
assets=$(realpath "$3")
. "$(dirname "$(realpath "$0")")/rig.sh"

if [ -z "${NOT_YET_MOUNTED_NAMESPACE:-}" ]; then
  why=$(rig_can_run)
  [ -z "$why" ] || { echo "SKIP: $why"; exit 77; }
  unshare --mount true 2>/dev/null || { echo "SKIP: cannot create a mount namespace"; exit 77; }
  [ -f /etc/fstab ] || { echo "SKIP: no /etc/fstab to stand in for"; exit 77; }
  NOT_YET_MOUNTED_NAMESPACE=1 exec unshare --mount bash "$0" "$@"
fi

rig_test
rig_start "$(mktemp -d)" || fail "sshd did not start"

# The system configuration folders of each computer.
declare -a config_dirs
for i in 1 2 3; do
  config_dirs[$i]="$RIG_DIR/etc$i"
  mkdir -p "$RIG_DIR/etc$i/Clignomot" "$RIG_DIR/pc$i"
done
declare_share() {
  printf '[dossier]\nChemin=%s\nPartageReseau=true\n' "$RIG_DIR/pc$1" \
    >"$RIG_DIR/etc$1/Clignomot/Clignomot.conf"
}
declare_share 1
printf '# the test computer\nroot@127.0.0.1:%s %s fuse.sshfs noauto,_netdev,IdentityFile=%s 0 0\n' \
  "$RIG_DIR/share" "$RIG_DIR/pc2" "$RIG_DIR/userkey" >"$RIG_DIR/fstab"
mount --bind "$RIG_DIR/fstab" /etc/fstab || fail "could not stand in for /etc/fstab"

# The launcher laid out as installed, with the word lists where it looks for
# them and, in place of the program, one that says where it was started.
mkdir -p "$RIG_DIR/prefix/bin"
cp "$launcher" "$RIG_DIR/prefix/bin/clignomot-launcher"
lists="$RIG_DIR/prefix/bin/$(sed -n 's|^lists="\$bindir/\(.*\)"$|\1|p' "$launcher")"
mkdir -p "$lists"
cp "$assets"/Fichier*.txt "$lists/"
printf '#!/bin/sh\npwd >"$STARTED_IN"\n' >"$RIG_DIR/prefix/bin/clignomot"
chmod +x "$RIG_DIR/prefix/bin/clignomot-launcher" "$RIG_DIR/prefix/bin/clignomot"

# launch I [NAME=VALUE…]: the launcher as computer I's account starts it;
# prints the folder the program was started in.
launch() {
  local i=$1
  shift
  rm -f "$RIG_DIR/started"
  env -u CLIGNOMOT_DIR -u DISPLAY -u WAYLAND_DISPLAY HOME="$RIG_DIR/home$i" \
    XDG_CONFIG_HOME="$RIG_DIR/home$i/config" XDG_CONFIG_DIRS="${config_dirs[$i]}" \
    STARTED_IN="$RIG_DIR/started" "$@" "$RIG_DIR/prefix/bin/clignomot-launcher" \
    >"$RIG_DIR/launcher.log" 2>&1 || fail "the launcher of computer $i: $(cat "$RIG_DIR/launcher.log")"
  cat "$RIG_DIR/started"
}

# A program left open on computer I: session_start I, then say COMMAND for
# each change (its answer in $said), then session_end.
session_start() {
  local i=$1
  mkfifo "$RIG_DIR/to$i" "$RIG_DIR/from$i"
  XDG_CONFIG_DIRS="${config_dirs[$i]}" rig_run "$i" \
    sh -c 'exec "$0" session <"$1" >"$2"' "$worker" "$RIG_DIR/to$i" "$RIG_DIR/from$i"
  exec 3>"$RIG_DIR/to$i" 4<"$RIG_DIR/from$i"
  IFS= read -r -t 60 said <&4 || fail "the program left open did not start"
}
say() {
  echo "$*" >&3
  IFS= read -r -t 60 said <&4 || fail "no answer to: $*"
}
session_end() {
  exec 3>&- 4<&-
  wait "$RIG_PID" || fail "the program left open ended badly"
}

remembered_type() {
  sed -n 's/^type=//p' "$RIG_DIR/home$1/config/Clignomot/Clignomot.conf" 2>/dev/null
}

scores() {
  awk '{ printf "%s ", $2 }' "$RIG_DIR/share/Paul.txt"
}

expected_scores=""
for i in 1 2; do
  [ "$i" = 1 ] && how="declared" || how="in /etc/fstab"
  folder="$RIG_DIR/pc$i"
  # Computer 1's launcher finds the folder in the declaration.
  [ "$i" = 1 ] && dir_setting=() || dir_setting=(CLIGNOMOT_DIR="$folder")

  started=$(launch "$i" "${dir_setting[@]}")
  [ "$started" = "$folder" ] || fail "share $how: the program was started in $started"
  [ -z "$(ls -A "$folder")" ] || fail "share $how: the launcher wrote into the mount point: $(ls -A "$folder")"
  [ ! -e "$RIG_DIR/home$i/Clignomot" ] || fail "share $how: the launcher made ~/Clignomot"

  session_start "$i"
  say append "${i}1"
  [ "$said" = "kept 1 gone" ] || fail "share $how, not mounted: the result: $said"
  say add "CM$i"
  [ "$said" = "failed gone" ] || fail "share $how, not mounted: the class: $said"
  [ -z "$(ls -A "$folder")" ] || fail "share $how: written into the mount point: $(ls -A "$folder")"
  [ -z "$(remembered_type "$i")" ] ||
    fail "share $how: the folder beneath was remembered: $(remembered_type "$i")"

  # sshfs stays in the background: it must not hold the session's input open.
  rig_mount "$i" 3>&- 4<&- || fail "sshfs could not mount for computer $i"
  say append "${i}2"
  [ "$said" = "ok replayed=1" ] || fail "share $how, mounted: the result: $said"
  say add "CM$i"
  [ "$said" = "ok" ] || fail "share $how, mounted: the class: $said"
  session_end
  expected_scores="$expected_scores${i}1 ${i}2 "
  [ "$(scores)" = "$expected_scores" ] || fail "share $how: the shared results file holds: $(scores)"
  grep -q "^CM$i"$'\r'"$" "$RIG_DIR/share/CLASSES.txt" || fail "share $how: CM$i is not on the share"
  [ "$(remembered_type "$i")" = "fuse.sshfs" ] ||
    fail "share $how: remembered: $(remembered_type "$i")"

  started=$(launch "$i" "${dir_setting[@]}")
  [ "$started" = "$folder" ] || fail "share $how, mounted: the program was started in $started"
  for level in 1 2 3 4 5 6 7 8 9 10; do
    cmp -s "$lists/Fichier$level.txt" "$RIG_DIR/share/Fichier$level.txt" ||
      fail "share $how, mounted: Fichier$level.txt is not on the share"
  done

  rig_unmount "$i"
  [ -z "$(ls -A "$folder")" ] || fail "share $how: written beneath the share: $(ls -A "$folder")"
done

# Computer 3, before the declaration: the folder beneath is taken for the
# data folder, as the older program took it.
run3() {
  XDG_CONFIG_DIRS="${config_dirs[3]}" rig_run 3 "$worker" add "$1" >"$RIG_DIR/said"
  wait "$RIG_PID"
  cat "$RIG_DIR/said"
}
said=$(run3 CE1)
[ "$said" = "ok" ] && [ -n "$(remembered_type 3)" ] || fail "computer 3 before the declaration: $said"
declare_share 3
rig_mount 3 || fail "sshfs could not mount for computer 3"
said=$(run3 CE2)
[ "$said" = "ok" ] || fail "computer 3, declared and mounted: the class: $said"
grep -q "^CE2"$'\r'"$" "$RIG_DIR/share/CLASSES.txt" || fail "computer 3: CE2 is not on the share"
[ "$(remembered_type 3)" = "fuse.sshfs" ] || fail "computer 3: remembered: $(remembered_type 3)"

echo "PASS: nothing written before the share was mounted, everything on it after"
