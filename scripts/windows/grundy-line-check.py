#!/usr/bin/env python3
# Checks, in a screenshot of the game after SET in the subtraction game, that the line of Grundy
# values shows whole on the board: its ink starts at the line's place and ends well left of the
# board's right border, at the display's scale. A face a pixel wider a digit runs it over the edge.
#   grundy-line-check.py PNG DPI LEFT TOP LINE_X LINE_Y BOARD_WIDTH
# LEFT and TOP are the window's client area on the screenshot; LINE_X, LINE_Y and BOARD_WIDTH are
# in the window's pixels at 96 dpi.
import subprocess
import sys

png, dpi, left, top, line_x, line_y, board_width = sys.argv[1], *map(int, sys.argv[2:8])
scale = dpi / 96
width = int(subprocess.check_output(["identify", "-format", "%w", png]))
grey = subprocess.check_output(
    ["convert", png, "+repage", "-colorspace", "Gray", "-depth", "8", "gray:-"])
first, border = left + int(line_x * scale), left + int((board_width - 1) * scale)
# The line's band: the height of its font, 11 pixels, and its leading.
rows = range(top + int(line_y * scale), top + int((line_y + 14) * scale))
inked = [x for x in range(first, border) if any(grey[y * width + x] < 128 for y in rows)]
where = f"At {dpi} dpi, the line of Grundy values in {png}"
if not inked or inked[0] > first + 10 * scale:
    sys.exit(f"{where} does not start at its place (ink from {inked[:1]}, expected from {first})")
if inked[-1] > border - 4 * scale or inked[-1] < first + 600 * scale:
    sys.exit(f"{where} ends at x = {inked[-1]}, not well inside the board's edge at {border}: "
             "it runs over the edge or is cut short")
print(f"{where} shows whole, from x = {inked[0]} to {inked[-1]}; the board's edge is at {border}")
