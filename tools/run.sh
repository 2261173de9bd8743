#!/bin/sh
# Builds Clignomot and starts it in its working folder (CLIGNOMOT_DIR, else
# the folder set for the whole computer in /etc/xdg/Clignomot/Clignomot.conf,
# by default ~/Clignomot), through the launcher a desktop starts it with: the
# delivered word lists are copied there only where a file of that name is
# missing, so a list the teacher edited is kept, and nothing at all into a
# share that is not mounted yet.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" run
"$root/tools/build.sh"
exec "$root/build/src/clignomot-launcher" "$@"
