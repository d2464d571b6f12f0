#!/usr/bin/env bash
# Draws misere.ico, the program's icon: heaps of 3, 2 and 3 white tokens on the yellow board of a
# game in play, at the sizes Windows asks for. Run it again after changing the drawing and commit
# the result; the build uses the committed file. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

tokens=()
for row_and_count in 72:3 128:2 184:3; do
  y=${row_and_count%%:*}
  for ((token = 0; token < ${row_and_count##*:}; token++)); do
    tokens+=(-draw "ellipse $((62 + 66 * token)),$y 30,22 0,360")
  done
done

convert -size 256x256 xc:none \
  -fill '#ffff00' -stroke black -strokewidth 6 -draw 'roundrectangle 8,8 247,247 28,28' \
  -fill white -strokewidth 5 "${tokens[@]}" \
  -define icon:auto-resize=256,48,32,16 misere.ico
