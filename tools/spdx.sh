#!/bin/sh
# Puts the licence line at the top of every C++ source of the project that
# lacks it. Run it again after a merge: it changes nothing in a tree already
# marked.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
line='// SPDX-License-Identifier: GPL-3.0-or-later'
git -C "$root" ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' |
while IFS= read -r file; do
  path="$root/$file"
  head -n 1 "$path" | grep -qF 'SPDX-License-Identifier' && continue
  { printf '%s\n' "$line"; cat "$path"; } >"$path.spdx" && mv "$path.spdx" "$path"
done
