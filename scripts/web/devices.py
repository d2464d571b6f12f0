"""The page on phones, tablets and a short laptop tab: the window fits the viewport at a scale, and
a game is played by taps, with heaps typed through the page's on-screen-keyboard input and the
context menu opened by a long press and by the page's button.

The window's pixels and points are addressed in its own pixels, as in page.py; a TouchPage maps
them through the window's scale on the page."""

import base64
import io
import os
import time

from PIL import Image, ImageChops

from page import WHITE, YELLOW, Page
from window_points import (CLIENT, EDIT_CENTRES, HUMAN_FIRST, HUMAN_SECOND, NIM, PLAY_BUTTON,
                           SET_BUTTON, TWO_PLAYERS, token_centre)

# A phone's browser, as Qt's web platform reads it: its hidden input then takes what the
# on-screen keyboard types.
ANDROID = ("Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
           "Chrome/120.0 Mobile Safari/537.36")
# Where a panel shows nothing of its own: a long press there is the panel's.
PANEL2_EMPTY = (600, 445)
UNDONE, REDONE = "元に戻しました", "やり直しました"
LONG_PRESS_S = 0.8


class TouchPage(Page):
    """A page whose window shows at a scale, played by taps."""

    def touch(self, at, hold=0.0):
        x, y = at
        self.tools.send("Input.dispatchTouchEvent", type="touchStart",
                        touchPoints=[dict(x=x, y=y, id=1)])
        if hold:
            self.tools.pump(hold)
        self.tools.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.settle()

    def click(self, point):
        """A tap, where a mouse would click."""
        self.touch(self.on_page(point))

    def long_press(self, point):
        self.touch(self.on_page(point), hold=LONG_PRESS_S)

    def window_image(self):
        return self.grab(0, 0, CLIENT[0], CLIENT[1]).image

    def insert_text(self, text):
        self.tools.send("Input.insertText", text=text)
        self.settle()

    def typed_key(self, name):
        """A key of the on-screen keyboard that types no text, as it reaches the page's input."""
        code, vk, text = self.KEYS[name]
        params = dict(key=code, code=code, windowsVirtualKeyCode=vk)
        self.tools.send("Input.dispatchKeyEvent", type="keyDown", text=text or "", **params)
        self.tools.send("Input.dispatchKeyEvent", type="keyUp", **params)
        self.settle()

    def expect_box(self, expected, what):
        """Expects one new box, and closes it with a tap on its OK button."""
        deadline = time.monotonic() + 5
        while len(self.boxes()) <= self.seen_boxes and time.monotonic() < deadline:
            self.tools.pump(0.1)
        new = self.boxes()[self.seen_boxes:]
        self.seen_boxes = len(self.boxes())
        self.failures.check(new == [expected], what, [expected], new)
        return new == [expected]


def box_around_centre(page):
    """The rectangle of a box over the board, in the window's pixels: from the window's centre
    out to where the board's colour begins."""
    image, ratio = page.window_image(), page.ratio * page.scale
    board = (YELLOW, WHITE)

    def colour(x, y):
        return image.getpixel((min(int(x * ratio), image.width - 1),
                               min(int(y * ratio), image.height - 1)))

    def edge(step_x, step_y):
        x, y = CLIENT[0] // 2, CLIENT[1] // 2
        while 0 < x < CLIENT[0] - 1 and 0 < y < 420 and colour(x, y) not in board:
            x, y = x + step_x, y + step_y
        return x, y

    left, right = edge(-1, 0)[0], edge(1, 0)[0]
    top, bottom = edge(0, -1)[1], edge(0, 1)[1]
    if right - left < 60 or bottom - top < 40:
        return None, image
    return (left, top, right, bottom), image


def ok_button(page):
    """The centre of a box's one button, the only thing in the lower part of its face."""
    box, image = box_around_centre(page)
    if not box:
        return None
    ratio = page.ratio * page.scale
    left, top, right, bottom = box
    face = image.convert("L")
    below = top + (bottom - top) * 2 // 3
    base = face.getpixel((int((left + 8) * ratio), int((bottom - 6) * ratio)))
    marks = [(x, y) for y in range(below, bottom - 5) for x in range(left + 6, right - 6)
             if abs(face.getpixel((int(x * ratio), int(y * ratio))) - base) > 40]
    if not marks:
        return None
    xs, ys = [x for x, _ in marks], [y for _, y in marks]
    return ((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)


def changed_box(before, after, ratio):
    """The rectangle, in the window's pixels, where after differs from before."""
    box = ImageChops.difference(before, after).convert("L").point(lambda v: 255 if v > 40 else 0)
    box = box.getbbox()
    return box and tuple(round(v / ratio) for v in box)


class Devices:
    """Every device's steps, sharing the browser and the failures of browser-test.py."""

    def __init__(self, browser, base_url, failures, open_page, shots):
        self.browser, self.base_url, self.failures = browser, base_url, failures
        self.open_page, self.shots = open_page, shots

    def check(self, *args):
        return self.failures.check(*args)

    def open(self, name, size, ratio, touch=True):
        """The page in a viewport of size, once the window shows; the window's scale checked."""
        b = self.browser
        b.send("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)
        if touch:
            b.send("Emulation.setUserAgentOverride", userAgent=ANDROID, platform="Linux armv8l")
        plain = self.open_page(b, self.base_url, ratio, size=size, mobile=touch,
                               page_class=TouchPage)
        if not plain:
            return None
        return self.fitted(plain, name, size)

    def fitted(self, page, name, size):
        """Checks that the whole window shows in the viewport, scaled to it, at the device's
        resolution where the device has the pixels; sets the page's scale and saves a shot."""
        shown = page.tools.evaluate(
            "(() => { const c = document.querySelector('#window canvas');"
            " const r = c.getBoundingClientRect(); const m = document.getElementById('menu')"
            ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height, c.width, c.height,"
            " m.left, m.top, m.right, m.bottom, document.documentElement.scrollWidth,"
            " document.documentElement.scrollHeight]; })()")
        left, top, width, height, pixels_w, pixels_h = shown[:6]
        page.origin = page.screen = (left, top)
        page.scale = width / CLIENT[0]
        inside = left >= 0 and top >= 0 and left + width <= size[0] and top + height <= size[1]
        self.check(inside and abs(height / CLIENT[1] - page.scale) < 0.01,
                   f"{name}: the whole window shows, scaled to the viewport",
                   f"the window's shape within {size}", shown[:4])
        self.check(shown[10] <= size[0] and shown[11] <= size[1], f"{name}: nothing to scroll",
                   f"the page within {size}", shown[10:12])
        fills = max(width / size[0], height / size[1])
        self.check(fills > 0.8 or page.scale == 1, f"{name}: the window takes the room it has",
                   "over 80 % of the viewport's width or height", f"{fills:.2f}")
        device = width * page.ratio
        self.check(round(pixels_w) == round(max(device, CLIENT[0])),
                   f"{name}: Qt draws at the device's resolution, or at the window's own where "
                   "the device has fewer pixels",
                   f"{round(max(device, CLIENT[0]))} pixels across", pixels_w)
        menu_box = shown[6:10]
        apart = menu_box[0] >= left + width - 1 or menu_box[1] >= top + height - 1
        self.check(apart and menu_box[2] <= size[0] and menu_box[3] <= size[1],
                   f"{name}: the menu button shows beside the window", "outside the window, in "
                   "the viewport", menu_box)
        self.save(page, name)
        return page

    def save(self, page, name):
        if not self.shots:
            return
        data = page.tools.send("Page.captureScreenshot", format="png")["data"]
        with open(os.path.join(self.shots, name + ".png"), "wb") as out:
            out.write(base64.b64decode(data))

    def menu_opens(self, page, what, open_it):
        """Opens the context menu by open_it(); returns its rectangle once it shows."""
        before = page.window_image()
        open_it()
        after = page.window_image()
        box = changed_box(before, after, page.ratio * page.scale)
        tall = box and box[3] - box[1] > 100 and box[2] - box[0] > 80
        self.check(bool(tall), f"{what} opens the menu", "a menu's rectangle over the window", box)
        return box if tall else None

    def told(self, page, what, text, part=False):
        """What the game told last, as a reader hears it: the board's heaps, a move."""
        live, texts = page.heard("#told")
        said = texts[-1] if texts else ""
        self.check(text in said if part else said.startswith(text), what, text, said)

    def heard(self, page, what, starts):
        live, texts = page.heard("#told")
        self.check(bool(texts) and texts[-1].startswith(starts), f"a reader hears {what}",
                   starts, texts)

    def play(self, name, size, ratio):
        """A game by taps: SET, PLAY, a take and the reply, the menu by a long press and by the
        page's button, heaps typed through the on-screen keyboard's input, a game to its end box;
        then the device turned."""
        self.failures.context = name
        print(f"\n== {name}, {size[0]} x {size[1]}")
        page = self.open(name, size, ratio)
        if not page:
            return
        page.click(SET_BUTTON)
        self.told(page, "a tap on SET", "盤面 22 6 14 5 17")
        page.click(HUMAN_SECOND)
        page.click(PLAY_BUTTON)
        self.check(page.at(740, 10) == YELLOW, "a tap on PLAY: the board is yellow", YELLOW,
                   page.at(740, 10))
        self.told(page, "a tap on PLAY: the computer opens", "コンピュータが山3から5個取りました", part=True)
        page.click(token_centre(5, 22, 0, 20))
        self.told(page, "a tap on a token takes from it, and the computer replies",
                  "あなたが山1から2個取りました。コンピュータが山")
        self.save(page, name + "-played")

        box = self.menu_opens(page, "a long press on a panel",
                              lambda: page.long_press(PANEL2_EMPTY))
        if box:
            self.save(page, name + "-menu")
            page.click((box[0] + 30, box[1] + 12))
            self.heard(page, "a tap on the menu's first item", UNDONE)
        box = self.menu_opens(page, "the page's menu button", lambda: self.tap_menu_button(page))
        if box:
            page.click((box[0] + 30, box[1] + 12 + 22))
            self.heard(page, "a tap on the menu's second item", REDONE)

        self.type_heaps(page)
        page.click(NIM)
        page.click(SET_BUTTON)
        self.told(page, "the typed heaps, after SET", "盤面 1 1")
        page.click(HUMAN_FIRST)
        page.click(PLAY_BUTTON)
        page.click(token_centre(2, 1, 0, 0))
        if page.expect_box("misere: Congraturation!! You win!!", "the end box, by taps"):
            self.save(page, name + "-end")
            self.close_box_by_tap(page)
        self.turned(page, name, size)

    def tap_menu_button(self, page):
        at = page.tools.evaluate(
            "(() => { const r = document.getElementById('menu').getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        page.touch(at)

    def type_heaps(self, page):
        """Heaps 2, 1 and 1, each typed over the edit's old number through the page's input, as
        an on-screen keyboard types: a mistyped digit taken back with Backspace, Enter at the
        end."""
        page.click(EDIT_CENTRES[0])
        focused = page.tools.evaluate(
            "(() => { const e = document.activeElement; return e && [e.tagName, e.inputMode]; })()")
        self.check(focused == ["INPUT", "numeric"],
                   "a tap on an edit focuses the page's input, with a numeric keyboard",
                   ["INPUT", "numeric"], focused)
        page.insert_text("3")
        page.typed_key("Backspace")
        page.insert_text("2")
        for edit, digits in ((1, "1"), (2, "1")):
            page.click(EDIT_CENTRES[edit])
            page.insert_text(digits)
        page.typed_key("Enter")

    def close_box_by_tap(self, page):
        ok = ok_button(page)
        if self.check(bool(ok), "the box's OK button is found", "its outline", ok) and ok:
            page.click(ok)
            self.check(box_around_centre(page)[0] is None, "a tap on OK closes the box",
                       "the board, without the box", box_around_centre(page)[0])

    def turned(self, page, name, size):
        """The device turned: the window scales to the new room, and a tap still lands."""
        turned = (size[1], size[0])
        page.tools.send("Emulation.setDeviceMetricsOverride", width=turned[0], height=turned[1],
                        deviceScaleFactor=page.ratio, mobile=True)
        page.tools.pump(1.0)
        self.fitted(page, f"{name} turned", turned)
        page.click(SET_BUTTON)
        self.told(page, f"{name} turned: a tap on SET", "盤面 1 1")
        self.save(page, name + "-turned")

    def fits(self, name, size, ratio):
        """The window and the menu button fit, held both ways; a tap on SET lands."""
        self.failures.context = name
        print(f"\n== {name}, {size[0]} x {size[1]}")
        page = self.open(name, size, ratio)
        if not page:
            return
        page.click(SET_BUTTON)
        self.told(page, f"{name}: a tap on SET", "盤面 22 6 14 5 17")
        turned = (size[1], size[0])
        page.tools.send("Emulation.setDeviceMetricsOverride", width=turned[0], height=turned[1],
                        deviceScaleFactor=page.ratio, mobile=True)
        page.tools.pump(1.0)
        self.fitted(page, f"{name} turned", turned)

    def laptop_tab(self, name, size, ratio):
        """A short tab played with the mouse: a click on SET, and the error box closed by a click
        on its OK button, which Qt's web platform places in the page's pixels."""
        self.failures.context = name
        print(f"\n== {name}, {size[0]} x {size[1]}")
        page = self.open(name, size, ratio, touch=False)
        if not page:
            return
        page.touch = self.mouse_click(page)
        page.click(SET_BUTTON)
        page.click(TWO_PLAYERS)
        page.click(PLAY_BUTTON)
        self.check(page.at(740, 10) == YELLOW, "clicks on SET and PLAY: the board is yellow",
                   YELLOW, page.at(740, 10))
        page.set_edit(0, "5x")
        page.click(SET_BUTTON)
        if page.expect_box("misere: '5x' は整数ではありません.", "a click on SET: the error box"):
            self.close_box_by_click(page)

    @staticmethod
    def mouse_click(page):
        def click(at, hold=0.0):
            for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                page.tools.send("Input.dispatchMouseEvent", type=kind, x=at[0], y=at[1],
                                button="left" if kind != "mouseMoved" else "none", clickCount=1)
            page.settle()
        return click

    def close_box_by_click(self, page):
        ok = ok_button(page)
        if self.check(bool(ok), "the box's OK button is found", "its outline", ok) and ok:
            page.click(ok)
            self.check(box_around_centre(page)[0] is None, "a click on OK closes the box",
                       "the board, without the box", box_around_centre(page)[0])
