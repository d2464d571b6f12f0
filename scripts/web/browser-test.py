#!/usr/bin/python3
"""Plays the site in headless Chromium, through the DevTools protocol, as a player would.

    browser-test.py SITE_DIR [SCREENSHOT.png]

Serves SITE_DIR on 127.0.0.1 (with the compressed copies, to a browser that accepts them), opens
the page at device pixel ratio 1 and then 2, and drives the game with real mouse and key events:
the first paint, SET and PLAY with the board's pixels checked, a take and the computer's reply,
the error box for text that is not a number, whole games to their end boxes, and play on the board
from the keyboard. A box's words are read where the page writes them, the browser's console.
Every check says what it expected and what it saw; the exit status is 1 if any failed. With a
second argument, saves the window after a few moves at ratio 1, for the README.
"""

import base64
import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

import websocket

# The window's geometry, in its own pixels (the window's layout).
CLIENT = (850, 500)
# Qt's screen, the page's box for it, holds the client area alone: Qt's WebAssembly platform
# shows the main window without a frame, at the screen's top left.
SCREEN = CLIENT
CLIENT_ON_SCREEN = (0, 0)
SET_BUTTON = (750 + 16 + 37, 340 + 12)
PLAY_BUTTON = (750 + 6 + 37, 464 + 12)
HUMAN_FIRST = (750 + 24 + 7, 395 + 8)
HUMAN_SECOND = (750 + 24 + 7, 418 + 8)
TWO_PLAYERS = (750 + 24 + 7, 441 + 8)
NIM = (176 + 7, 420 + 16 + 8)
SUBTRACTION = (14 + 7, 420 + 16 + 8)
EDIT_CENTRES = [(750 + 24 + 25, 95 + 14)] + [(750 + 24 + 25, 130 + 30 * i + 12) for i in range(7)]
WHITE, YELLOW = (255, 255, 255), (255, 255, 0)
VIEWPORT = (1200, 760)
TIMEOUT = 20.0


class Failures:
    def __init__(self):
        self.count = 0
        self.context = ""

    def check(self, ok, what, expected, seen):
        if ok:
            print(f"  ok: {what}")
            return True
        self.count += 1
        print(f"  FAILED ({self.context}): {what}\n    expected: {expected}\n    seen:     {seen}")
        return False


failures = Failures()


def decode_png(data):
    """The pixels of an 8-bit RGB or RGBA PNG, as Chromium writes its screenshots."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG format"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return Image(width, height, channels, rows)


class Image:
    def __init__(self, width, height, channels, rows):
        self.width, self.height, self.channels, self.rows = width, height, channels, rows

    def pixel(self, x, y):
        at = x * self.channels
        return tuple(self.rows[y][at:at + 3])


class Region:
    """Screen pixels of a part of the window, addressed in the window's own pixels."""

    def __init__(self, image, left, top, ratio):
        self.image, self.left, self.top, self.ratio = image, left, top, ratio

    def at(self, x, y):
        return self.image.pixel(int((x - self.left + 0.5) * self.ratio),
                                int((y - self.top + 0.5) * self.ratio))


class PrecompressedHandler(http.server.SimpleHTTPRequestHandler):
    """Serves file.br or file.gz for file to a browser that accepts the encoding, as static
    servers do with their precompressed-files options; notes which encoding each file went in."""

    served = {}
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                handle = open(path + suffix, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(handle.fileno()).st_size))
                self.end_headers()
                PrecompressedHandler.served[os.path.basename(path)] = encoding
                return handle
        PrecompressedHandler.served[os.path.basename(path)] = "identity"
        return super().send_head()

    def log_message(self, *args):
        pass


class DevTools:
    """One page of the browser, driven over the DevTools protocol's WebSocket."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=TIMEOUT, suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.session = None

    def send(self, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session:
            message["sessionId"] = self.session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.event(reply)

    def event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            words = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(words)
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:300])

    def pump(self, seconds):
        """Reads events for a while: the console's lines arrive as events."""
        end = time.monotonic() + seconds
        self.socket.settimeout(0.05)
        try:
            while time.monotonic() < end:
                try:
                    self.event(json.loads(self.socket.recv()))
                except websocket.WebSocketTimeoutException:
                    pass
        finally:
            self.socket.settimeout(TIMEOUT)


class Page:
    def __init__(self, tools, ratio):
        self.tools, self.ratio = tools, ratio
        self.origin = (0, 0)

    def grab(self, left, top, width, height):
        """The screen's pixels of a rectangle of the window, at the screen's resolution. Small
        rectangles keep the decoding quick."""
        clip = dict(x=self.origin[0] + left, y=self.origin[1] + top, width=width, height=height, scale=1)
        data = self.tools.send("Page.captureScreenshot", format="png", clip=clip)["data"]
        return Region(decode_png(base64.b64decode(data)), left, top, self.ratio)

    def at(self, x, y):
        """The colour of the window's pixel (x, y)."""
        return self.grab(x, y, 1, 1).at(x, y)

    def click(self, point):
        x, y = self.origin[0] + point[0], self.origin[1] + point[1]
        self.tools.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.tools.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
        self.settle()

    KEYS = {"Enter": ("Enter", 13, "\r"), "Tab": ("Tab", 9, None), "Home": ("Home", 36, None),
            "End": ("End", 35, None), "Down": ("ArrowDown", 40, None),
            "Backspace": ("Backspace", 8, None)}

    def key(self, name, modifiers=0):
        code, vk, text = self.KEYS[name]
        key = code
        self.tools.send("Input.dispatchKeyEvent", type="rawKeyDown", key=key, code=code,
                        windowsVirtualKeyCode=vk, modifiers=modifiers)
        self.tools.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                        windowsVirtualKeyCode=vk, modifiers=modifiers)
        self.settle()

    def type_text(self, text):
        for ch in text:
            code = ("Key" + ch.upper()) if ch.isalpha() else ("Digit" + ch if ch.isdigit() else "")
            vk = ord(ch.upper())
            self.tools.send("Input.dispatchKeyEvent", type="keyDown", key=ch, code=code, text=ch,
                            windowsVirtualKeyCode=vk)
            self.tools.send("Input.dispatchKeyEvent", type="keyUp", key=ch, code=code, windowsVirtualKeyCode=vk)
        self.settle()

    def set_edit(self, index, text):
        """Replaces an edit's text as a player does: click into it, select all, type."""
        self.click(EDIT_CENTRES[index])
        self.tools.send("Input.dispatchKeyEvent", type="keyDown", key="a", code="KeyA",
                        windowsVirtualKeyCode=65, modifiers=2)
        self.tools.send("Input.dispatchKeyEvent", type="keyUp", key="a", code="KeyA",
                        windowsVirtualKeyCode=65, modifiers=2)
        self.type_text(text)

    def settle(self):
        # The window repaints on the browser's next animation frames.
        self.tools.pump(0.25)

    def boxes(self):
        return [line[len("box: "):] for line in self.tools.console if line.startswith("box: ")]

    def expect_box(self, expected, what):
        """Expects exactly one new box with the given caption and text, then closes it with OK."""
        deadline = time.monotonic() + 5
        while len(self.boxes()) <= self.seen_boxes and time.monotonic() < deadline:
            self.tools.pump(0.1)
        new = self.boxes()[self.seen_boxes:]
        self.seen_boxes = len(self.boxes())
        failures.check(new == [expected], what, [expected], new)
        if new:
            # The box opens over the window's centre, a face of its own over the board.
            self.settle()
            centre = self.at(CLIENT[0] // 2, CLIENT[1] // 2)
            failures.check(centre not in (WHITE, YELLOW), "the box shows over the window's centre",
                           "the box's face, neither the board's white nor its yellow", centre)
        self.key("Enter")

    seen_boxes = 0


def token_centre(heap_count, largest, heap, token):
    row_height, width = 500 // (heap_count + 2), 690 // largest
    return (30 + token * width + width // 2, row_height + heap * row_height)


def tokens_shown(page, heap_count, largest):
    """How many tokens each heap shows: dark outlines at the left edges of its cells, where a
    token's ellipse touches its cell, on the row's centre line."""
    counts, width = [], 690 // largest
    for heap in range(heap_count):
        y = token_centre(heap_count, largest, heap, 0)[1]
        row = page.grab(0, y, 750, 1)
        counts.append(sum(max(row.at(30 + token * width, y)) < 160 for token in range(largest)))
    return counts


def wait_for_first_paint(page, started):
    """Polls the page until the window's face shows; returns the seconds since navigation."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        rect = page.tools.send("Runtime.evaluate", returnByValue=True, expression=(
            "(() => { const w = document.getElementById('window'); if (!w) return null;"
            " const r = w.getBoundingClientRect(); return [r.left, r.top, w.className]; })()"))["result"].get("value")
        if not rect:
            page.tools.pump(0.02)
            continue
        page.screen = (rect[0], rect[1])
        page.origin = (rect[0] + CLIENT_ON_SCREEN[0], rect[1] + CLIENT_ON_SCREEN[1])
        if rect[2] != "waiting":
            strip = page.grab(0, 20, CLIENT[0], 1)
            panel, board = strip.at(800, 20), strip.at(375, 20)
            # Before SET the board area shows the window's face, as the panel does.
            if panel == board and panel not in (WHITE, (0, 0, 0)):
                return time.monotonic() - started
        page.tools.pump(0.02)
    return None


def play(browser, base_url, ratio, screenshot_path):
    failures.context = f"ratio {ratio}"
    print(f"\n== At device pixel ratio {ratio}")
    target = browser.send("Target.createTarget", url="about:blank")["targetId"]
    browser.session = browser.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
    page = Page(browser, ratio)
    browser.console.clear()
    browser.send("Runtime.enable")
    browser.send("Page.enable")
    browser.send("Emulation.setDeviceMetricsOverride", width=VIEWPORT[0], height=VIEWPORT[1],
                 deviceScaleFactor=ratio, mobile=False)
    started = time.monotonic()
    browser.send("Page.navigate", url=base_url + "index.html")
    seconds = wait_for_first_paint(page, started)
    if not failures.check(seconds is not None, "the window appears", "the window within 60 s",
                          "no window; console: " + " | ".join(browser.console[-5:])):
        return None
    print(f"  first paint: {seconds:.2f} s after navigation")
    title = browser.send("Runtime.evaluate", expression="document.title", returnByValue=True)["result"]["value"]
    failures.check(title == "Misere Subtraction Game & Nim", "the page's title",
                   "Misere Subtraction Game & Nim", title)
    centred = ((VIEWPORT[0] - SCREEN[0]) / 2, (VIEWPORT[1] - SCREEN[1]) / 2)
    failures.check(all(abs(a - b) <= 1 for a, b in zip(page.screen, centred)), "the window is centred",
                   f"its frame's top left at {centred}", page.screen)
    # Qt draws into the page's canvas at the screen's own resolution: the canvas holds ratio
    # pixels for each of the page's, where a canvas drawn at the page's resolution and scaled up
    # would hold one.
    sizes = browser.send("Runtime.evaluate", returnByValue=True, expression=(
        "(() => { const c = document.querySelector('#window canvas'); if (!c) return null;"
        " const r = c.getBoundingClientRect(); return [c.width, c.height, r.width, r.height]; })()"
    ))["result"].get("value")
    expected = sizes and [round(sizes[2] * ratio), round(sizes[3] * ratio)]
    failures.check(bool(sizes) and sizes[:2] == expected and sizes[2] >= CLIENT[0],
                   "the window at the screen's own resolution",
                   f"a canvas of {ratio} pixels for each of the page's, the window's {CLIENT} "
                   "at least", sizes and f"{sizes[0]} x {sizes[1]} pixels on {sizes[2]} x {sizes[3]}")

    # SET: the default 5 heaps 22 6 14 5 17 previewed on a white board.
    page.click(SET_BUTTON)
    failures.check(page.at(740, 10) == WHITE, "SET: the board is white", WHITE, page.at(740, 10))
    shown = tokens_shown(page, 5, 22)
    failures.check(shown == [22, 6, 14, 5, 17], "SET: the heaps' tokens", [22, 6, 14, 5, 17], shown)
    outline = page.at(30, 71)
    failures.check(max(outline) < 128, "SET: a token's outline is dark", "dark, at (30, 71)", outline)

    # PLAY with the computer moving first: it takes 5 from heap 2 (14 -> 9).
    page.click(HUMAN_SECOND)
    page.click(PLAY_BUTTON)
    failures.check(page.at(740, 10) == YELLOW, "PLAY: the board is yellow", YELLOW, page.at(740, 10))
    shown = tokens_shown(page, 5, 22)
    failures.check(shown == [22, 6, 9, 5, 17], "PLAY as second player: the computer opens, 14 -> 9 in heap 2",
                   [22, 6, 9, 5, 17], shown)
    if ratio == 2:
        # At the screen's own resolution a token's outline has detail finer than a window pixel:
        # some window pixels show differing screen pixels, which a scaled-up window never does.
        token = page.grab(30, 71 - 17, 31, 34)
        finer = 0
        for y in range(34):
            for x in range(31):
                quad = {token.image.pixel(2 * x + dx, 2 * y + dy) for dx in (0, 1) for dy in (0, 1)}
                finer += len(quad) > 1
        failures.check(finer >= 20, "ratio 2: the tokens are drawn at the screen's resolution",
                       "at least 20 window pixels whose four screen pixels differ", finer)

    # A take and the computer's reply: heap 0 from 22 to 20 (takes 2); the computer answers.
    page.click(token_centre(5, 22, 0, 20))
    shown = tokens_shown(page, 5, 22)
    taken = sum([22, 6, 9, 5, 17]) - sum(shown)
    replied = [a != b for a, b in zip(shown, [20, 6, 9, 5, 17])]
    failures.check(shown[0] <= 20 and taken - 2 in (2, 5, 6) and sum(replied) == 1,
                   "a take of 2 from heap 0, and the computer's reply of 2, 5 or 6 from one heap",
                   "heap 0 at 20 or less, and one heap 2, 5 or 6 smaller than [20, 6, 9, 5, 17]", shown)
    if screenshot_path and ratio == 1:
        # The window on the page, with a margin of the page around it.
        clip = dict(x=page.origin[0] - 40, y=page.origin[1] - 40, width=CLIENT[0] + 80,
                    height=CLIENT[1] + 80, scale=1)
        with open(screenshot_path, "wb") as out:
            out.write(base64.b64decode(browser.send("Page.captureScreenshot", format="png", clip=clip)["data"]))

    # The error box for text that is not a number; the game goes on after it.
    page.set_edit(0, "5x")
    page.click(SET_BUTTON)
    page.expect_box("misere: '5x' は整数ではありません.", "the error box for \"5x\"")
    failures.check(page.at(740, 10) == YELLOW, "after the error box the game goes on", YELLOW, page.at(740, 10))

    # A whole game against the computer, Nim on heaps 1 and 1: the player takes one, the
    # computer must take the last, and loses.
    page.set_edit(0, "2")
    page.set_edit(1, "1")
    page.set_edit(2, "1")
    page.click(NIM)
    page.click(SET_BUTTON)
    page.click(HUMAN_FIRST)
    page.click(PLAY_BUTTON)
    page.click(token_centre(2, 1, 0, 0))
    page.expect_box("misere: Congraturation!! You win!!", "the end box when the computer takes the last token")
    shown = tokens_shown(page, 2, 1)
    failures.check(shown == [0, 0], "the end of the game: no token left", [0, 0], shown)

    # Two players on the board from the keyboard, Nim on heaps 3 and 2: Shift+Tab from PLAY
    # reaches the board; Home and Enter take all of heap 0, End and Enter heap 1's last token, and
    # Enter the very last, where the cursor now stands: the first player took it, so the second
    # wins.
    page.set_edit(1, "3")
    page.set_edit(2, "2")
    page.click(SET_BUTTON)
    page.click(TWO_PLAYERS)
    page.click(PLAY_BUTTON)
    page.key("Tab", modifiers=8)
    page.key("Home")
    page.key("Enter")
    shown = tokens_shown(page, 2, 3)
    failures.check(shown == [0, 2], "keyboard: Home and Enter take the whole first heap", [0, 2], shown)
    page.key("End")
    page.key("Enter")
    shown = tokens_shown(page, 2, 3)
    failures.check(shown == [0, 1], "keyboard: End and Enter take the next heap's last token", [0, 1], shown)
    page.key("Enter")
    page.expect_box("misere: Congraturation!! 後手 win!!", "the end box of a game played from the keyboard")

    errors = [line for line in browser.console if line.startswith("exception")]
    failures.check(not errors, "no uncaught error in the page", "none", errors)
    browser.session = None
    browser.send("Target.closeTarget", targetId=target)
    return seconds


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = os.path.abspath(sys.argv[1])
    screenshot_path = os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else None
    handler = functools.partial(PrecompressedHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base_url = f"http://127.0.0.1:{server.server_address[1]}/"

    profile = tempfile.mkdtemp(prefix="misere-chromium-")
    chromium = subprocess.Popen(
        ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
         f"--user-data-dir={profile}", "--no-first-run", "--enable-unsafe-swiftshader",
         "--use-angle=swiftshader", f"--window-size={VIEWPORT[0]},{VIEWPORT[1]}", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        url = None
        for line in chromium.stderr:
            if "DevTools listening on " in line:
                url = line.split("DevTools listening on ", 1)[1].strip()
                break
        if not url:
            sys.exit("Chromium did not start its DevTools endpoint")
        threading.Thread(target=lambda: [None for _ in chromium.stderr], daemon=True).start()
        browser = DevTools(url)
        paints = [play(browser, base_url, ratio, screenshot_path) for ratio in (1, 2)]
        failures.context = "site"
        print("\n== The site")
        failures.check(PrecompressedHandler.served.get("misere.wasm") in ("br", "gzip"),
                       "the module went compressed to a browser that accepts it", "br or gzip",
                       PrecompressedHandler.served.get("misere.wasm"))
        print("first paint in headless Chromium: " +
              ", ".join(f"ratio {r}: {p:.2f} s" for r, p in zip((1, 2), paints) if p is not None))
    finally:
        chromium.terminate()
        try:
            chromium.wait(10)
        except subprocess.TimeoutExpired:
            chromium.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    if failures.count:
        print(f"\n{failures.count} browser checks FAILED")
        sys.exit(1)
    print("\nEvery browser check passed.")


if __name__ == "__main__":
    main()
