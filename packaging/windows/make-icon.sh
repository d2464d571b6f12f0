#!/usr/bin/env bash
# Draws misere.ico, the program's icon: heaps of 3, 2 and 3 white tokens on the yellow board of a
# game in play, at the sizes Windows asks for. Run it again after changing the drawing and commit
# the result; the build uses the committed file. Needs ImageMagick.
#   make-icon.sh               writes misere.ico beside this script
#   make-icon.sh --png SIZE F  writes the same drawing as a SIZE x SIZE PNG to F (the web site's
#                              icons, made when the site is)
set -euo pipefail

size=256 out=misere.ico
if [[ ${1:-} == --png ]]; then
  size=${2:?usage: make-icon.sh --png SIZE FILE} out=$(realpath -m "${3:?usage: make-icon.sh --png SIZE FILE}")
  resize=()
else
  resize=(-define icon:auto-resize=256,48,32,16)
fi
cd "$(dirname "$0")"

# The drawing is made for 256 x 256 and scaled to the size asked for.
factor=$(awk -v s="$size" 'BEGIN { printf "%g", s / 256 }')
scale=""
[[ $size == 256 ]] || scale="scale $factor,$factor"
tokens=()
for row_and_count in 72:3 128:2 184:3; do
  y=${row_and_count%%:*}
  for ((token = 0; token < ${row_and_count##*:}; token++)); do
    tokens+=(-draw "${scale:+$scale }ellipse $((62 + 66 * token)),$y 30,22 0,360")
  done
done
stroke() { awk -v f="$factor" -v w="$1" 'BEGIN { printf "%g", w * f }'; }

convert -size "${size}x${size}" xc:none \
  -fill '#ffff00' -stroke black -strokewidth "$(stroke 6)" \
  -draw "${scale:+$scale }roundrectangle 8,8 247,247 28,28" \
  -fill white -strokewidth "$(stroke 5)" "${tokens[@]}" \
  "${resize[@]}" "$out"
