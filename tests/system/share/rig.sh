# The computer room on one machine, sourced by the share tests and by
# bench/bench_share: a local sshd serves one folder, each simulated computer
# mounts it with sshfs and runs in its own UTS and PID namespaces under its
# own host name (all share this machine's id, as computers cloned from one
# disk image do), with its own home for its settings.
#
#   rig_can_run          prints why the rig cannot run here, or nothing
#   rig_test             for a test script: skips it (77) where the rig cannot
#                        run, cleans up at exit, and defines fail MESSAGE
#   rig_start DIR        makes DIR/share, keys, and starts sshd on a free port
#   rig_mount I [OPT]    mounts the share on DIR/pc<I> for computer I, with
#                        sshfs options OPT (ro, say) beside the usual ones
#   rig_unmount I
#   rig_run I CMD…       runs CMD in DIR/pc<I> as computer "poste<I>" (its
#                        standard input the caller's), in the
#                        background; its process id is left in RIG_PID
#   rig_worker_pid       the process id of what rig_run started, as seen here
#   rig_wait_for FILE    waits up to 10 s for FILE to exist
#   rig_expect I WHAT SAID COMMAND…
#                        computer I runs COMMAND, which must print SAID; else
#                        the test fails, naming WHAT
#   rig_share_drops I    stops the server and unmounts computer I's share
#                        lazily, as a share that went away leaves it
#   rig_stop_server / rig_restart_server
#   rig_finish           unmounts everything and stops sshd (set as EXIT trap)

RIG_DIR=""
RIG_PORT=""
RIG_SSHD_PID=""
RIG_PID=""
RIG_RUNS=""
RIG_SSHD=$(command -v sshd || echo /usr/sbin/sshd)

rig_can_run() {
  [ "$(id -u)" = 0 ] || { echo "needs root for namespaces and mounts"; return; }
  for tool in sshfs fusermount3 unshare ssh-keygen; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; return; }
  done
  [ -x "$RIG_SSHD" ] || { echo "sshd is not installed"; return; }
  [ -c /dev/fuse ] || { echo "no /dev/fuse"; return; }
  unshare --uts --pid --fork sh -c 'hostname rig-essai' 2>/dev/null ||
    { echo "cannot create UTS and PID namespaces"; return; }
}

rig_port_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

rig_serve() {
  "$RIG_SSHD" -D -e -p "$RIG_PORT" -h "$RIG_DIR/hostkey" -o ListenAddress=127.0.0.1 \
    -o AuthorizedKeysFile="$RIG_DIR/authorized" -o StrictModes=no -o PidFile=none \
    -o MaxStartups=100 -o MaxSessions=100 2>>"$RIG_DIR/sshd.log" &
  RIG_SSHD_PID=$!
  local step
  for step in $(seq 600); do
    ! rig_port_free "$RIG_PORT" && return 0
    kill -0 "$RIG_SSHD_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

rig_start() {
  RIG_DIR=$1
  mkdir -p "$RIG_DIR/share" /run/sshd
  ssh-keygen -q -t ed25519 -N '' -f "$RIG_DIR/hostkey" &&
    ssh-keygen -q -t ed25519 -N '' -f "$RIG_DIR/userkey" &&
    cp "$RIG_DIR/userkey.pub" "$RIG_DIR/authorized" || return 1
  # Another port where the one drawn is taken or sshd does not listen on it,
  # each said on stderr.
  local try
  for try in 1 2 3 4 5; do
    RIG_PORT=$((20000 + RANDOM % 40000))
    if ! rig_port_free "$RIG_PORT"; then
      echo "rig: port $RIG_PORT is taken; trying another (try $try of 5)" >&2
      continue
    fi
    rig_serve && return 0
    echo "rig: sshd did not start listening on port $RIG_PORT (see sshd.log); trying another (try $try of 5)" >&2
  done
  return 1
}

rig_stop_server() {
  [ -n "$RIG_SSHD_PID" ] || return 0
  # Each connection has its own sshd, a child of the one started here: the
  # share goes away only when they stop too.
  local children
  children=$(cat "/proc/$RIG_SSHD_PID/task/$RIG_SSHD_PID/children" 2>/dev/null)
  kill "$RIG_SSHD_PID" $children 2>/dev/null
  wait "$RIG_SSHD_PID" 2>/dev/null
  RIG_SSHD_PID=""
}

rig_restart_server() {
  rig_serve
}

rig_mount() {
  local mnt="$RIG_DIR/pc$1"
  mkdir -p "$mnt" "$RIG_DIR/home$1/config" "$RIG_DIR/home$1/data"
  sshfs -p "$RIG_PORT" \
    -o IdentityFile="$RIG_DIR/userkey",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes${2:+,$2} \
    "root@127.0.0.1:$RIG_DIR/share" "$mnt"
}

rig_unmount() {
  local mnt="$RIG_DIR/pc$1"
  grep -q " $mnt " /proc/self/mountinfo && fusermount3 -u -z "$mnt"
  return 0
}

rig_run() {
  local i=$1
  shift
  XDG_CONFIG_HOME="$RIG_DIR/home$i/config" XDG_DATA_HOME="$RIG_DIR/home$i/data" \
    unshare --uts --pid --fork sh -c 'hostname "$1" && cd "$2" && shift 2 && exec "$@"' \
    sh "poste$i" "$RIG_DIR/pc$i" "$@" <&0 &
  RIG_PID=$!
  RIG_RUNS="$RIG_RUNS $RIG_PID"
}

rig_worker_pid() {
  # unshare --fork: the command is the child of the process started.
  local step
  for step in $(seq 50); do
    local child
    child=$(cat "/proc/$RIG_PID/task/$RIG_PID/children" 2>/dev/null)
    [ -n "$child" ] && { echo "${child%% *}"; return 0; }
    sleep 0.1
  done
  return 1
}

rig_wait_for() {
  local step
  for step in $(seq 600); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

rig_expect() {
  local i=$1 what=$2 said=$3
  shift 3
  rig_run "$i" "$@" >"$RIG_DIR/said"
  wait "$RIG_PID"
  [ "$(cat "$RIG_DIR/said")" = "$said" ] || fail "$what: '$(cat "$RIG_DIR/said")', not '$said'"
}

rig_share_drops() {
  rig_stop_server
  local step
  for step in $(seq 600); do
    grep -q " $RIG_DIR/pc$1 " /proc/self/mountinfo || break
    sleep 0.1
  done
  # Where sshfs hangs on instead of leaving, it is unmounted from here.
  grep -q " $RIG_DIR/pc$1 " /proc/self/mountinfo &&
    echo "rig: computer $1's sshfs still mounted 10 s after sshd stopped; unmounting it" >&2
  rig_unmount "$1"
}

rig_finish() {
  local mnt run
  [ -n "$RIG_DIR" ] || return 0
  # What a failed test left running: each command is the first process of
  # its namespace, which only SIGKILL from here ends.
  for run in $RIG_RUNS; do
    kill -KILL $(cat "/proc/$run/task/$run/children" 2>/dev/null) "$run" 2>/dev/null
  done
  for mnt in "$RIG_DIR"/pc*; do
    [ -d "$mnt" ] && grep -q " $mnt " /proc/self/mountinfo && fusermount3 -u -z "$mnt"
  done
  rig_stop_server
  rm -rf "$RIG_DIR"
}

rig_test() {
  local why
  why=$(rig_can_run)
  [ -z "$why" ] || { echo "SKIP: $why"; exit 77; }
  trap rig_finish EXIT
  fail() { echo "FAIL: $*"; exit 1; }
}
