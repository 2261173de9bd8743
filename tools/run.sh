#!/bin/sh
# Builds Clignomot and starts it in its working folder (CLIGNOMOT_DIR, by
# default ~/Clignomot). The delivered word lists are copied there only where
# a file of that name is missing, so a list the teacher edited is kept.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" run
"$root/tools/build.sh"
dir=${CLIGNOMOT_DIR:-$HOME/Clignomot}
mkdir -p "$dir"
for f in "$root"/assets/Fichier*.txt; do
  [ -e "$f" ] || continue
  [ -e "$dir/$(basename "$f")" ] || cp "$f" "$dir/"
done
cd "$dir"
exec "$root/build/src/clignomot" "$@"
