"""The game's window on a page: its pixels as the screen shows them, and a player's mouse and keys,
all addressed in the window's own pixels."""

import base64
import io
import time

from PIL import Image

from window_points import CLIENT, EDIT_CENTRES

WHITE, YELLOW = (255, 255, 255), (255, 255, 0)


class Region:
    """Screen pixels of a part of the window, addressed in the window's own pixels."""

    def __init__(self, image, left, top, ratio):
        self.image, self.left, self.top, self.ratio = image, left, top, ratio

    def at(self, x, y):
        return self.screen_pixel(int((x - self.left + 0.5) * self.ratio),
                                 int((y - self.top + 0.5) * self.ratio))

    def screen_pixel(self, x, y):
        return self.image.getpixel((x, y))


class Page:
    KEYS = {"Enter": ("Enter", 13, "\r"), "Tab": ("Tab", 9, None), "Home": ("Home", 36, None),
            "End": ("End", 35, None), "Down": ("ArrowDown", 40, None),
            "Backspace": ("Backspace", 8, None), "Escape": ("Escape", 27, None),
            "ContextMenu": ("ContextMenu", 93, None)}

    def __init__(self, tools, ratio, failures):
        self.tools, self.ratio, self.failures = tools, ratio, failures
        self.origin = (0, 0)
        self.screen = (0, 0)
        # The window's page pixels for each of its own, where the page scales it to the room.
        self.scale = 1
        self.seen_boxes = 0

    def grab(self, left, top, width, height):
        """The screen's pixels of a rectangle of the window, at the screen's resolution."""
        clip = dict(x=self.origin[0] + left * self.scale, y=self.origin[1] + top * self.scale,
                    width=max(width * self.scale, 1), height=max(height * self.scale, 1), scale=1)
        data = self.tools.send("Page.captureScreenshot", format="png", clip=clip)["data"]
        image = Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")
        return Region(image, left, top, self.ratio * self.scale)

    def at(self, x, y):
        """The colour of the window's pixel (x, y)."""
        return self.grab(x, y, 1, 1).at(x, y)

    def on_page(self, point):
        return (self.origin[0] + point[0] * self.scale, self.origin[1] + point[1] * self.scale)

    def click(self, point):
        x, y = self.on_page(point)
        self.tools.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.tools.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                            clickCount=1)
        self.settle()

    def key(self, name, modifiers=0):
        code, vk, _ = self.KEYS[name]
        for kind in ("rawKeyDown", "keyUp"):
            self.tools.send("Input.dispatchKeyEvent", type=kind, key=code, code=code,
                            windowsVirtualKeyCode=vk, modifiers=modifiers)
        self.settle()

    def type_text(self, text):
        for ch in text:
            code = ("Key" + ch.upper()) if ch.isalpha() else ("Digit" + ch if ch.isdigit() else "")
            vk = ord(ch.upper())
            self.tools.send("Input.dispatchKeyEvent", type="keyDown", key=ch, code=code, text=ch,
                            windowsVirtualKeyCode=vk)
            self.tools.send("Input.dispatchKeyEvent", type="keyUp", key=ch, code=code,
                            windowsVirtualKeyCode=vk)
        self.settle()

    def set_edit(self, index, text):
        """Replaces an edit's text as a player does: click into it, select all, type."""
        self.click(EDIT_CENTRES[index])
        for kind in ("keyDown", "keyUp"):
            self.tools.send("Input.dispatchKeyEvent", type=kind, key="a", code="KeyA",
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
        self.failures.check(new == [expected], what, [expected], new)
        if new:
            # The box opens over the window's centre, a face of its own over the board.
            self.settle()
            centre = self.at(CLIENT[0] // 2, CLIENT[1] // 2)
            self.failures.check(centre not in (WHITE, YELLOW),
                                "the box shows over the window's centre",
                                "the box's face, neither the board's white nor its yellow", centre)
        self.key("Enter")

    def tokens_shown(self, heap_count, largest):
        """How many tokens each heap shows: dark outlines at the left edges of its cells, where a
        token's ellipse touches its cell, on the row's centre line."""
        counts, width = [], 690 // largest
        for heap in range(heap_count):
            y = 500 // (heap_count + 2) * (heap + 1)
            row = self.grab(0, y, 750, 1)
            counts.append(sum(max(row.at(30 + token * width, y)) < 160
                              for token in range(largest)))
        return counts

    def heard(self, selector):
        """What Chromium's accessibility tree gives a screen reader of the page's element: its
        live setting, and the texts inside it, as a reader speaks them: the space that marks a
        text told again is not heard."""
        self.settle()
        root = self.tools.send("DOM.getDocument", depth=0)["root"]["nodeId"]
        node = self.tools.send("DOM.querySelector", nodeId=root, selector=selector)["nodeId"]
        if not node:
            return None, []
        region = self.tools.send("Accessibility.getPartialAXTree", nodeId=node,
                                 fetchRelatives=False)["nodes"]
        live = [p["value"].get("value") for n in region for p in n.get("properties", [])
                if p["name"] == "live"]
        texts = self.tools.send("Accessibility.queryAXTree", nodeId=node, role="StaticText")
        return (live[0] if live else None,
                [n["name"]["value"].strip() for n in texts["nodes"] if n.get("name")])

