"""Headless Chromium, and one page of it driven over the DevTools protocol's WebSocket."""

import json
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

TIMEOUT = 20.0


class Chromium:
    """Headless Chromium with a profile of its own, for as long as the with-block lasts."""

    def __init__(self, window_size):
        self.window_size = window_size

    def __enter__(self):
        self.profile = tempfile.mkdtemp(prefix="misere-chromium-")
        width, height = self.window_size
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", "--no-first-run", "--enable-unsafe-swiftshader",
             "--use-angle=swiftshader", f"--window-size={width},{height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.url = None
        for line in self.process.stderr:
            if "DevTools listening on " in line:
                self.url = line.split("DevTools listening on ", 1)[1].strip()
                break
        # Chromium writes on; its pipe must not fill.
        threading.Thread(target=lambda: [None for _ in self.process.stderr], daemon=True).start()
        return self

    def __exit__(self, *exception):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class DevTools:
    """The browser's DevTools connection; the console's lines of the attached page are kept."""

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

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page."""
        return self.send("Runtime.evaluate", expression=expression,
                         returnByValue=True)["result"].get("value")

    def event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            words = " ".join(str(a.get("value", a.get("description", "")))
                             for a in message["params"]["args"])
            self.console.append(words)
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: "
                                + json.dumps(message["params"]["exceptionDetails"])[:300])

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
