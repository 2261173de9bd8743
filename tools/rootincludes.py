#!/usr/bin/env python3
"""Writes every include of a project header in src/ from src/ itself:
"../store/TextFile.h" and "TextFile.h" both become "core/store/TextFile.h".
Run it again after a merge; it changes nothing in a tree already written so."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent / "src"
include = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"', re.M)
changed = 0
for path in sorted(root.rglob("*")):
    if path.suffix not in {".h", ".cpp"}:
        continue
    text = path.read_text(encoding="utf-8")

    def rooted(match):
        target = (path.parent / match.group(2)).resolve()
        if not target.is_file() or root not in target.parents:
            return match.group(0)
        return f'{match.group(1)}"{target.relative_to(root).as_posix()}"'

    new = include.sub(rooted, text)
    if new != text:
        path.write_text(new, encoding="utf-8")
        changed += 1
print(f"{changed} file(s) rewritten", file=sys.stderr)
