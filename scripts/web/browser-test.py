#!/usr/bin/python3
"""Plays the site in headless Chromium, through the DevTools protocol, as a player would.

    browser-test.py SITE_DIR [SCREENSHOT.png]

Serves SITE_DIR on 127.0.0.1 (with the compressed copies, to a browser that accepts them), opens
the page at device pixel ratio 1 and then 2, and drives the game with real mouse and key events:
the first paint, SET and PLAY with the board's pixels checked, a take and the computer's reply,
the error box for text that is not a number, whole games to their end boxes, play on the board
from the keyboard and the Menu key; then a link with a position, and one with a fault; the window
at 850 x 500 against a larger viewport's; a phone and a tablet played by taps in both orientations
and a short laptop tab with the mouse (devices.py), with screenshots in device-shots beside
SITE_DIR; and the site kept offline by its service worker, and replaced by a new build. A box's words are read where
the page writes them, the browser's console. Every check says what it expected and what it saw;
the exit status is 1 if any failed. With a second argument, saves the window after a few moves at
ratio 1, for the README.

The page's pixels and input are in page.py, the DevTools client and Chromium in devtools.py, the
server in site_server.py and the window's click points in window_points.py.
"""

import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import ImageChops

from devices import Devices
from devtools import STARTUP_TIMEOUT, Chromium, DevTools
from page import WHITE, YELLOW, Page
from site_server import PrecompressedHandler, UntypedModuleHandler, serve
from window_points import (CLIENT, HUMAN_FIRST, HUMAN_SECOND, NIM, PLAY_BUTTON, SET_BUTTON,
                           TWO_PLAYERS, token_centre)

HERE = os.path.dirname(os.path.abspath(__file__))
# Qt's screen, the page's box for it, holds the client area alone: Qt's WebAssembly platform
# shows the main window without a frame, at the screen's top left.
SCREEN = CLIENT
CLIENT_ON_SCREEN = (0, 0)
VIEWPORT = (1200, 760)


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


def wait_for_first_paint(page, started, board_set=False):
    """Polls the page until the window's face shows, or with board_set its board after SET;
    returns the seconds since navigation."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        rect = page.tools.evaluate(
            "(() => { const w = document.getElementById('window'); if (!w) return null;"
            " const r = w.getBoundingClientRect(); return [r.left, r.top, w.className, r.width];"
            " })()")
        if not rect:
            page.tools.pump(0.02)
            continue
        page.screen = (rect[0], rect[1])
        page.scale = rect[3] / CLIENT[0]
        page.origin = (rect[0] + CLIENT_ON_SCREEN[0], rect[1] + CLIENT_ON_SCREEN[1])
        if rect[2] != "waiting":
            strip = page.grab(0, 20, CLIENT[0], 1)
            panel, board = strip.at(800, 20), strip.at(375, 20)
            # Before SET the board area shows the window's face, as the panel does.
            if panel not in (WHITE, (0, 0, 0)) and board == (WHITE if board_set else panel):
                return time.monotonic() - started
        page.tools.pump(0.02)
    return None


def open_page(browser, base_url, ratio, query="", board_set=False, size=VIEWPORT, mobile=False,
              page_class=Page):
    """The page at the given ratio in a viewport of size, with the query for a link, once the
    window shows; None when it never does."""
    page = page_class(browser, ratio, failures)
    browser.console.clear()
    browser.send("Runtime.enable")
    browser.send("Page.enable")
    browser.send("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1],
                 deviceScaleFactor=ratio, mobile=mobile)
    started = time.monotonic()
    browser.send("Page.navigate", url=base_url + "index.html" + query)
    page.first_paint = wait_for_first_paint(page, started, board_set)
    if not failures.check(page.first_paint is not None, "the window appears",
                          "the window within 60 s",
                          "no window; console: " + " | ".join(browser.console[-5:])):
        return None
    print(f"  first paint: {page.first_paint:.2f} s after navigation")
    return page


def check_page(page):
    """The page's title, the window centred, and drawn at the screen's own resolution."""
    title = page.tools.evaluate("document.title")
    failures.check(title == "Misere Subtraction Game & Nim", "the page's title",
                   "Misere Subtraction Game & Nim", title)
    centred = ((VIEWPORT[0] - SCREEN[0]) / 2, (VIEWPORT[1] - SCREEN[1]) / 2)
    failures.check(all(abs(a - b) <= 1 for a, b in zip(page.screen, centred)),
                   "the window is centred", f"its frame's top left at {centred}", page.screen)
    # Qt draws into the page's canvas at the screen's own resolution: the canvas holds ratio
    # pixels for each of the page's, where a canvas drawn at the page's resolution and scaled up
    # would hold one.
    sizes = page.tools.evaluate(
        "(() => { const c = document.querySelector('#window canvas'); if (!c) return null;"
        " const r = c.getBoundingClientRect(); return [c.width, c.height, r.width, r.height]; })()")
    expected = sizes and [round(sizes[2] * page.ratio), round(sizes[3] * page.ratio)]
    failures.check(bool(sizes) and sizes[:2] == expected and sizes[2] >= CLIENT[0],
                   "the window at the screen's own resolution",
                   f"a canvas of {page.ratio} pixels for each of the page's, the window's "
                   f"{CLIENT} at least",
                   sizes and f"{sizes[0]} x {sizes[1]} pixels on {sizes[2]} x {sizes[3]}")
    # The loading bar counted every byte of the module, against the size the site's build wrote.
    counted = page.tools.evaluate(
        "(() => { const p = document.getElementById('progress');"
        " return [p.value, p.max, Number(document.documentElement.dataset.moduleBytes)]; })()")
    failures.check(counted and counted[2] > 0 and counted[0] == counted[1] == counted[2],
                   "the loading bar counted the whole module",
                   "value = max = the module's size", counted)


def set_and_play(page):
    """SET previews the default heaps on a white board; PLAY as the second player turns it
    yellow and the computer opens."""
    page.click(SET_BUTTON)
    failures.check(page.at(740, 10) == WHITE, "SET: the board is white", WHITE, page.at(740, 10))
    shown = page.tokens_shown(5, 22)
    failures.check(shown == [22, 6, 14, 5, 17], "SET: the heaps' tokens", [22, 6, 14, 5, 17],
                   shown)
    outline = page.at(30, 71)
    failures.check(max(outline) < 128, "SET: a token's outline is dark", "dark, at (30, 71)",
                   outline)

    # The computer moving first takes 5 from heap 2 (14 -> 9).
    page.click(HUMAN_SECOND)
    page.click(PLAY_BUTTON)
    failures.check(page.at(740, 10) == YELLOW, "PLAY: the board is yellow", YELLOW,
                   page.at(740, 10))
    shown = page.tokens_shown(5, 22)
    failures.check(shown == [22, 6, 9, 5, 17],
                   "PLAY as second player: the computer opens, 14 -> 9 in heap 2",
                   [22, 6, 9, 5, 17], shown)
    if page.ratio == 2:
        # At the screen's own resolution a token's outline has detail finer than a window pixel:
        # some window pixels show differing screen pixels, which a scaled-up window never does.
        token = page.grab(30, 71 - 17, 31, 34)
        finer = 0
        for y in range(34):
            for x in range(31):
                quad = {token.screen_pixel(2 * x + dx, 2 * y + dy) for dx in (0, 1)
                        for dy in (0, 1)}
                finer += len(quad) > 1
        failures.check(finer >= 20, "ratio 2: the tokens are drawn at the screen's resolution",
                       "at least 20 window pixels whose four screen pixels differ", finer)


def take_and_reply(page, screenshot_path):
    """Heap 0 from 22 to 20 (takes 2); the computer answers from one heap."""
    page.click(token_centre(5, 22, 0, 20))
    shown = page.tokens_shown(5, 22)
    taken = sum([22, 6, 9, 5, 17]) - sum(shown)
    replied = [a != b for a, b in zip(shown, [20, 6, 9, 5, 17])]
    failures.check(shown[0] <= 20 and taken - 2 in (2, 5, 6) and sum(replied) == 1,
                   "a take of 2 from heap 0, and the computer's reply of 2, 5 or 6 from one heap",
                   "heap 0 at 20 or less, and one heap 2, 5 or 6 smaller than [20, 6, 9, 5, 17]",
                   shown)
    # The move and the reply are told as one notice, then the position's value.
    if sum(replied) == 1:
        heap = replied.index(True)
        moves = (f"あなたが山1から2個取りました。"
                 f"コンピュータが山{heap + 1}から{[20, 6, 9, 5, 17][heap] - shown[heap]}個取りました。"
                 "局面の値 ")
        live, texts = page.heard("#told")
        failures.check(live == "polite" and len(texts) == 1 and texts[0].startswith(moves),
                       "a reader hears the move and the computer's reply (#told)",
                       f"polite: {moves}…", f"{live}: {' | '.join(texts)}")
    if screenshot_path and page.ratio == 1:
        # The window on the page, with a margin of the page around it.
        clip = dict(x=page.origin[0] - 40, y=page.origin[1] - 40, width=CLIENT[0] + 80,
                    height=CLIENT[1] + 80, scale=1)
        data = page.tools.send("Page.captureScreenshot", format="png", clip=clip)["data"]
        with open(screenshot_path, "wb") as out:
            out.write(base64.b64decode(data))


def error_box(page):
    """The error box for text that is not a number; the game goes on after it."""
    page.set_edit(0, "5x")
    page.click(SET_BUTTON)
    page.expect_box("misere: '5x' は整数ではありません.", "the error box for \"5x\"")
    failures.check(page.at(740, 10) == YELLOW, "after the error box the game goes on", YELLOW,
                   page.at(740, 10))


def game_against_the_computer(page):
    """Nim on heaps 1 and 1: the player takes one, the computer must take the last, and loses."""
    page.set_edit(0, "2")
    page.set_edit(1, "1")
    page.set_edit(2, "1")
    page.click(NIM)
    page.click(SET_BUTTON)
    page.click(HUMAN_FIRST)
    page.click(PLAY_BUTTON)
    page.click(token_centre(2, 1, 0, 0))
    page.expect_box("misere: Congraturation!! You win!!",
                    "the end box when the computer takes the last token")
    shown = page.tokens_shown(2, 1)
    failures.check(shown == [0, 0], "the end of the game: no token left", [0, 0], shown)


def heard(page, what, focused=None, told=None):
    """Checks what the page's accessible layer gives a screen reader: the object with the
    keyboard's focus, and the last thing told, each in a polite live region."""
    for selector, expected in (("#focused", focused), ("#told", told)):
        if expected is None:
            continue
        live, texts = page.heard(selector)
        failures.check(live == "polite" and texts == [expected],
                       f"a reader hears {what} ({selector})", f"polite: {expected}",
                       f"{live}: {' | '.join(texts)}")


def game_from_the_keyboard(page):
    """Two players, Nim on heaps 3 and 2: Shift+Tab from PLAY reaches the board; Home and Enter
    take all of heap 0, End and Enter heap 1's last token, and Enter the very last, where the
    cursor now stands: the first player took it, so the second wins. A screen reader hears the
    controls, the cursor, each move and the box, and after it the next key."""
    page.set_edit(1, "3")
    page.set_edit(2, "2")
    page.click(SET_BUTTON)
    heard(page, "SET", focused="SET button", told="盤面 3 2")
    page.key("Tab")
    heard(page, "the next control", focused="山の個数 text 2")
    page.click(TWO_PLAYERS)
    heard(page, "a radio button", focused="両方 radio button checked")
    page.click(PLAY_BUTTON)
    heard(page, "PLAY", focused="PLAY button", told="ゲーム開始 盤面 3 2。局面の値 1")
    page.key("Tab", modifiers=8)
    heard(page, "the cursor on the board", focused="山1 3/3")
    page.key("Home")
    heard(page, "the cursor moved", focused="山1 1/3")
    page.key("Enter")
    heard(page, "a move", told="先手が山1から3個取りました。局面の値 2")
    shown = page.tokens_shown(2, 3)
    failures.check(shown == [0, 2], "keyboard: Home and Enter take the whole first heap", [0, 2],
                   shown)
    page.key("End")
    page.key("Enter")
    shown = page.tokens_shown(2, 3)
    failures.check(shown == [0, 1], "keyboard: End and Enter take the next heap's last token",
                   [0, 1], shown)
    page.key("Enter")
    page.expect_box("misere: Congraturation!! 後手 win!!",
                    "the end box of a game played from the keyboard")
    heard(page, "the end box", told="Congraturation!! 後手 win!!")
    # The box has closed by Enter: the next key goes to the game at once, from the board, which
    # had the focus before the box, on to PLAY, with no click to give the window the keys again.
    page.key("Tab")
    heard(page, "Tab right after the box has closed", focused="PLAY button")


def menu_key(page):
    """The Menu key opens the window's context menu, as Shift+F10 does, and Escape closes it."""
    page.click(SET_BUTTON)
    before = page.grab(0, 0, CLIENT[0], CLIENT[1]).image
    page.key("ContextMenu")
    opened = ImageChops.difference(before, page.grab(0, 0, CLIENT[0], CLIENT[1]).image).getbbox()
    failures.check(bool(opened) and opened[3] - opened[1] > 100 * page.ratio,
                   "the Menu key opens the context menu", "a menu's rectangle over the window",
                   opened)
    page.key("Escape")
    closed = ImageChops.difference(before, page.grab(0, 0, CLIENT[0], CLIENT[1]).image).getbbox()
    failures.check(closed is None, "Escape closes the menu", "the window as before", closed)


def in_new_tab(browser, steps):
    """Runs steps(), then checks that the page threw nothing, in a tab of its own."""
    target = browser.send("Target.createTarget", url="about:blank")["targetId"]
    browser.session = browser.send("Target.attachToTarget", targetId=target,
                                   flatten=True)["sessionId"]
    result = steps()
    errors = [line for line in browser.console if line.startswith("exception")]
    failures.check(not errors, "no uncaught error in the page", "none", errors)
    browser.session = None
    browser.send("Target.closeTarget", targetId=target)
    return result


def play(browser, base_url, ratio, screenshot_path):
    """Every step at one ratio; the seconds to the first paint."""
    failures.context = f"ratio {ratio}"
    print(f"\n== At device pixel ratio {ratio}")

    def steps():
        page = open_page(browser, base_url, ratio)
        if page:
            check_page(page)
            set_and_play(page)
            take_and_reply(page, screenshot_path)
            error_box(page)
            game_against_the_computer(page)
            game_from_the_keyboard(page)
            menu_key(page)
        return page.first_paint if page else None

    return in_new_tab(browser, steps)


def position_by_link(browser, base_url):
    """A link with a position opens the window on it with SET pressed, and PLAY plays it; a link
    with a heap over 199 says so in a box, and the window starts as without a link; with lang=en
    the box says it in English."""
    failures.context = "links"
    print("\n== A position by link")

    def asked():
        page = open_page(browser, base_url, 1, "?heaps=4,2,3&set=2,5,6&player=second",
                         board_set=True)
        if not page:
            return
        shown = page.tokens_shown(3, 4)
        failures.check(shown == [4, 2, 3], "the link's heaps, SET pressed", [4, 2, 3], shown)
        page.click(PLAY_BUTTON)
        shown = page.tokens_shown(3, 4)
        taken = [a - b for a, b in zip([4, 2, 3], shown)]
        failures.check(sorted(taken)[:2] == [0, 0] and max(taken) in (2, 5, 6),
                       "PLAY as the link's second player: the computer opens under the link's set",
                       "2, 5 or 6 taken from one heap of [4, 2, 3]", shown)

    def refused():
        page = open_page(browser, base_url, 1, "?heaps=4,2,300")
        if not page:
            return
        page.expect_box("misere: heaps=4,2,300", "the box for a heap over 199")
        # The box's second line comes as a console line of its own.
        failures.check("山の大きさは０～１９９" in browser.console, "the box names the fault",
                       "山の大きさは０～１９９", browser.console[-3:])
        page.click(SET_BUTTON)
        shown = page.tokens_shown(5, 22)
        failures.check(shown == [22, 6, 14, 5, 17], "after a bad link, SET shows the default heaps",
                       [22, 6, 14, 5, 17], shown)

    def in_english():
        page = open_page(browser, base_url, 1, "?lang=en&heaps=4,2,300")
        if not page:
            return
        page.expect_box("misere: heaps=4,2,300", "the box for a heap over 199, in English")
        failures.check("A heap holds 0 to 199 tokens" in browser.console,
                       "lang=en: the box names the fault in English",
                       "A heap holds 0 to 199 tokens", browser.console[-3:])

    in_new_tab(browser, asked)
    in_new_tab(browser, refused)
    in_new_tab(browser, in_english)


def devices(browser, base_url, shots):
    """A phone and a tablet played by taps, each in both orientations, a small phone held both
    ways, and a short laptop tab played with the mouse; screenshots of each in shots."""
    os.makedirs(shots, exist_ok=True)
    played = Devices(browser, base_url, failures, open_page, shots)
    in_new_tab(browser, lambda: played.play("phone", (390, 844), 3))
    in_new_tab(browser, lambda: played.play("tablet", (768, 1024), 2))
    in_new_tab(browser, lambda: played.fits("small phone", (360, 640), 2))
    in_new_tab(browser, lambda: played.laptop_tab("laptop tab", (853, 400), 1))


def as_today(browser, base_url):
    """Where the viewport just holds the window, the page shows it as in a larger one, pixel
    for pixel."""
    failures.context = "850 x 500"
    print("\n== A viewport of 850 x 500")

    def window_pixels(size):
        page = open_page(browser, base_url, 1, size=size)
        if not page:
            return None
        page.click(SET_BUTTON)
        return page.grab(0, 0, CLIENT[0], CLIENT[1]).image

    larger = in_new_tab(browser, lambda: window_pixels(VIEWPORT))
    just = in_new_tab(browser, lambda: window_pixels(CLIENT))
    same = larger is not None and just is not None and larger.size == just.size and \
        ImageChops.difference(larger, just).getbbox() is None
    failures.check(same, "the window pixel for pixel as in a larger viewport", "no pixel differs",
                   just and larger and ImageChops.difference(larger, just).getbbox())


def evaluate_async(browser, expression):
    """The value of a JavaScript expression in the page, once its promise has settled."""
    return browser.send("Runtime.evaluate", expression=expression, awaitPromise=True,
                        returnByValue=True)["result"].get("value")


# The names of the page's kept copies, once its service worker controls the page and the copy
# holds every file the worker keeps.
KEPT_COPY = """(async () => {
  if (!navigator.serviceWorker.controller) return null;
  const names = await caches.keys();
  const counts = await Promise.all(names.map(async (n) => (await (await caches.open(n)).keys()).length));
  return names.map((n, i) => n + " " + counts[i]);
})()"""
# The bytes the kept copy holds.
KEPT_BYTES = """(async () => {
  let total = 0;
  for (const name of await caches.keys()) {
    const copy = await caches.open(name);
    for (const request of await copy.keys()) total += (await (await copy.match(request)).blob()).size;
  }
  return total;
})()"""


def wait_for_copy(browser, named):
    """Waits until the page's only kept copy is the one named (the site's worker's); returns the
    copies seen last."""
    deadline, seen = time.monotonic() + 30, None
    while time.monotonic() < deadline:
        seen = evaluate_async(browser, KEPT_COPY)
        if seen and len(seen) == 1 and seen[0].startswith(named + " "):
            return seen
        browser.pump(0.2)
    return seen


def copy_name(site):
    with open(os.path.join(site, "service-worker.js"), encoding="utf-8") as worker:
        return re.search(r'const KEPT = "([^"]+)"', worker.read()).group(1)


def offline(browser, site):
    """Build A is loaded and kept; build B replaces it on the server, is loaded and replaces the
    kept copy; with the server gone, a reload opens B, and the game plays."""
    failures.context = "offline"
    print("\n== Offline, and a new build")
    work = tempfile.mkdtemp(prefix="misere-site-")
    served = os.path.join(work, "site")
    shutil.copytree(site, served)
    server, base_url = serve(served)
    marker = "<!-- build B -->"

    def steps():
        nonlocal server
        page = open_page(browser, base_url, 1)
        if not page:
            return
        a = copy_name(served)
        seen = wait_for_copy(browser, a)
        failures.check(seen and seen[0].startswith(a), "build A is kept", a, seen)
        kept = evaluate_async(browser, KEPT_BYTES)
        print(f"  the service worker keeps {kept / 1e6:.2f} MB")
        with open(os.path.join(served, "index.html"), encoding="utf-8") as page_file:
            text = page_file.read()
        with open(os.path.join(served, "index.html"), "w", encoding="utf-8") as page_file:
            page_file.write(text.replace("<head>", "<head>" + marker, 1))
        subprocess.run(["/usr/bin/python3", os.path.join(HERE, "write-service-worker.py"),
                        served], check=True)
        b = copy_name(served)
        failures.check(a != b, "build B's copy has another name", f"not {a}", b)
        page = open_page(browser, base_url, 1)
        seen = page and wait_for_copy(browser, b)
        failures.check(bool(seen) and seen[0].startswith(b), "build B replaces the kept copy",
                       [b], seen)
        server.shutdown()
        server = None
        page = open_page(browser, base_url, 1)
        if not page:
            return
        shows_b = browser.evaluate(f"document.documentElement.innerHTML.includes({marker!r})")
        failures.check(shows_b is True, "offline, a reload opens build B", marker, shows_b)
        page.click(SET_BUTTON)
        heard(page, "SET offline", told="盤面 22 6 14 5 17")

    def from_a_file():
        """A page opened as a file may have no worker: it says what it says without one."""
        browser.console.clear()
        browser.send("Runtime.enable")
        browser.send("Page.navigate", url="file://" + os.path.join(site, "index.html"))
        browser.pump(2)
        worker = browser.evaluate("'serviceWorker' in navigator && !!navigator.serviceWorker"
                                  ".controller")
        failures.check(worker is False, "a page opened as a file runs without a worker",
                       "no worker", worker)

    try:
        in_new_tab(browser, steps)
        in_new_tab(browser, from_a_file)
    finally:
        if server:
            server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


def module_of_no_type(browser, site):
    """From a server that sends the module without WebAssembly's type, the page starts the game
    all the same."""
    failures.context = "untyped module"
    print("\n== The module from a server that does not know its type")
    server, base_url = serve(site, UntypedModuleHandler)
    try:
        in_new_tab(browser, lambda: open_page(browser, base_url, 1))
    finally:
        server.shutdown()


def without_webgl(base_url):
    """In a browser with WebGL turned off, the page says what the game needs, and the window
    stays hidden."""
    failures.context = "no WebGL"
    print("\n== A browser without WebGL")
    with Chromium(VIEWPORT, ["--disable-3d-apis"]) as chromium:
        if not failures.check(bool(chromium.url), "Chromium without WebGL starts",
                              "its DevTools endpoint", "none"):
            return
        browser = DevTools(chromium.url)
        target = browser.send("Target.createTarget", url=base_url + "index.html")["targetId"]
        browser.session = browser.send("Target.attachToTarget", targetId=target,
                                       flatten=True)["sessionId"]
        said, deadline = "", time.monotonic() + 30
        while "WebGL" not in said and time.monotonic() < deadline:
            browser.pump(0.1)
            said = browser.evaluate("document.getElementById('status').textContent") or ""
        failures.check(said.startswith("This browser cannot run the game: it needs WebGL"),
                       "the page says that the game needs WebGL",
                       "This browser cannot run the game: it needs WebGL, …", said)
        hidden = browser.evaluate("document.getElementById('window').className")
        failures.check(hidden == "waiting", "the window stays hidden", "waiting", hidden)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = os.path.abspath(sys.argv[1])
    screenshot_path = os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else None
    server, base_url = serve(site)
    try:
        with Chromium(VIEWPORT) as chromium:
            if not chromium.url:
                sys.exit(f"Chromium did not open its DevTools endpoint within "
                         f"{STARTUP_TIMEOUT:.0f} s (awaited \"DevTools listening on\" on its "
                         "standard error)")
            browser = DevTools(chromium.url)
            paints = [play(browser, base_url, ratio, screenshot_path) for ratio in (1, 2)]
            position_by_link(browser, base_url)
            as_today(browser, base_url)
            devices(browser, base_url, os.path.join(os.path.dirname(site), "device-shots"))
            offline(browser, site)
            module_of_no_type(browser, site)
        without_webgl(base_url)
        failures.context = "site"
        print("\n== The site")
        failures.check(PrecompressedHandler.served.get("misere.wasm") in ("br", "gzip"),
                       "the module went compressed to a browser that accepts it", "br or gzip",
                       PrecompressedHandler.served.get("misere.wasm"))
        print("first paint in headless Chromium: " +
              ", ".join(f"ratio {r}: {p:.2f} s" for r, p in zip((1, 2), paints) if p is not None))
    finally:
        server.shutdown()
    if failures.count:
        print(f"\n{failures.count} browser checks FAILED")
        sys.exit(1)
    print("\nEvery browser check passed.")


if __name__ == "__main__":
    main()
