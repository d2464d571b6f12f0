#!/usr/bin/env bash
# Checks the site's licences folder: our licence, Qt's, the fonts' and Qt's source note, and a
# THIRD-PARTY.txt made from what the Qt build recorded, every licence text it names lying beside
# it. Parts that Qt's core always compiles in (TinyCBOR, the easing equations, SHA-3, the Unicode
# data) must be named: a list without them was not made from the game's link.
#   licences-check.sh FOLDER
set -euo pipefail
folder=$1
failed=0
complain() {
  echo "licences-check.sh: $folder: $*" >&2
  failed=1
}

for file in misere-heaps.txt LGPL-3.0-only.txt GPL-3.0-only.txt fonts-ipafont-gothic.txt \
  misere-gothic.ttf misere-gothic.txt fonts-wine.txt qt-source.txt THIRD-PARTY.txt; do
  [[ -s $folder/$file ]] || complain "$file is missing or empty"
done
if [[ -f $folder/THIRD-PARTY.txt ]]; then
  for part in TinyCBOR "Easing Equations by Robert Penner" "Secure Hash Algorithm SHA-3 - Keccak" \
    "Unicode Character Database (UCD)"; do
    grep -qxF "$part" "$folder/THIRD-PARTY.txt" || complain "THIRD-PARTY.txt does not name $part"
  done
  while IFS= read -r texts; do
    IFS=, read -ra names <<<"$texts"
    for name in "${names[@]}"; do
      name=${name# }
      [[ -s $folder/$name ]] || complain "THIRD-PARTY.txt names $name, which is not there"
    done
  done < <(sed -n 's/^  Licence text: //p' "$folder/THIRD-PARTY.txt")
fi
[[ $failed == 0 ]] || exit 1
echo "Licences: $(grep -c '^  In: ' "$folder/THIRD-PARTY.txt") Qt parts named, every text there"
