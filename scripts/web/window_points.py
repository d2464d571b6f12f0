"""Where a player clicks on the game's window, in the window's own pixels at 96 dpi.

The buttons and the game's choice come from window/tests/zip_game_clicks.txt, which the window
tests check against the real controls and the Windows zip's check clicks; the other controls and
the tokens follow the window's layout.
"""

import os

CLIENT = (850, 500)
ZIP_GAME_CLICKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                               "window", "tests", "zip_game_clicks.txt")


def _controls(path=ZIP_GAME_CLICKS):
    """The table's controls by name: each line "control NAME X Y"."""
    points = {}
    with open(path, encoding="utf-8") as table:
        for line in table:
            words = line.split()
            if len(words) == 4 and words[0] == "control":
                points[words[1]] = (int(words[2]), int(words[3]))
    return points


_CONTROLS = _controls()
PLAY_BUTTON = _CONTROLS["Button1"]
SET_BUTTON = _CONTROLS["Button2"]
NIM = _CONTROLS["RadioButton5"]
# The player mode and the subtraction game, at their indicators.
HUMAN_FIRST = (750 + 24 + 7, 395 + 8)
HUMAN_SECOND = (750 + 24 + 7, 418 + 8)
TWO_PLAYERS = (750 + 24 + 7, 441 + 8)
SUBTRACTION = (14 + 7, 420 + 16 + 8)
# The heap count's edit, then the heaps' sizes.
EDIT_CENTRES = [(750 + 24 + 25, 95 + 14)] + [(750 + 24 + 25, 130 + 30 * i + 12) for i in range(7)]


def token_centre(heap_count, largest, heap, token):
    row_height, width = 500 // (heap_count + 2), 690 // largest
    return (30 + token * width + width // 2, row_height + heap * row_height)
