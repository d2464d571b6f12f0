#!/usr/bin/env python3
"""Gives a cut-down face a family name of its own.

The IPA Font License asks that a font derived from an IPA font carry neither its name nor its
file name, so the cut-down IPAGothic in the browser version is named anew; the game maps the
original family name to it (components/font.cpp).

    rename-face.py FONT FAMILY    rewrites FONT in place
"""
import sys

from fontTools.ttLib import TTFont

FAMILY_NAMES = (1, 16)  # family, typographic family
FULL_NAMES = (4,)  # full name
POSTSCRIPT_NAMES = (6,)
UNIQUE_NAMES = (3,)


def main(path, family):
    font = TTFont(path)
    postscript = family.replace(" ", "")
    for record in list(font["name"].names):
        if record.nameID in FAMILY_NAMES + FULL_NAMES:
            record.string = family
        elif record.nameID in POSTSCRIPT_NAMES:
            record.string = postscript
        elif record.nameID in UNIQUE_NAMES:
            record.string = f"{postscript}-subset"
    font.save(path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
