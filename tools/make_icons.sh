#!/bin/sh
# Draws the PNG sizes of the program's icon from assets/icons/clignomot.svg.
# Run it after changing the SVG and commit the PNGs with it: the build and
# the package use the committed files, so they need no SVG renderer.
set -eu
cd "$(dirname "$0")/../assets/icons"
command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
}
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" clignomot.svg -o "clignomot-$size.png"
done
